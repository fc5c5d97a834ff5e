/*
 * Splits a condition text into operator and number once, at construction, and later compares them
 * with the value a subclass reads from the level. An empty operator is the mark of a malformed
 * text, and IsMet tests it before reading anything.
 */
#include "game/level/GroupCondition.h"

#include <charconv>
// g++ 12 with sanitizers reports a false maybe-uninitialized inside <regex>.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#else
#include <regex>
#endif

GroupCondition::GroupCondition(std::string_view value) {
    if (!ParseValue(value, operator_, number_)) operator_.clear();
}

bool GroupCondition::IsMet(const ILevelCounters* level) const {
    if (level == nullptr || !IsWellFormed()) return false;
    return Compare(operator_, ReadConditionValue(level), number_);
}

bool GroupCondition::ParseValue(std::string_view value, std::string& op, int& number) {
    if (value.size() > MaxValueLength) return false;
    try {
        // Compiled on the first call and then reused. It stands inside the try block so that a
        // failure to build it is caught too.
        static const std::regex pattern(R"((<=|>=|!=|=|>|<)\s*([0-9]+))", std::regex::ECMAScript);
        const std::string text(value);
        std::smatch match;
        if (!std::regex_match(text, match, pattern)) return false;
        const std::string digits = match[2].str();
        int parsed = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
        // The pattern lets through digits of any size, so 2147483648 gets this far and is refused
        // here as out of range for int.
        if (error != std::errc() || end != digits.data() + digits.size()) return false;
        op = match[1].str();
        number = parsed;
        return true;
    } catch (const std::exception&) {
        // A regex failure (complexity, memory) is a malformed value, not a crash.
        return false;
    }
}

bool GroupCondition::Compare(std::string_view op, int v, int n) {
    if (op == "=") return v == n;
    if (op == ">") return v > n;
    if (op == "<") return v < n;
    if (op == ">=") return v >= n;
    if (op == "<=") return v <= n;
    if (op == "!=") return v != n;
    return false;
}
