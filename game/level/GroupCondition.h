#pragma once
// A condition an item group must meet to produce: a value read from the
// level compared with a number ("<2", ">= 3"). A value text that does not
// have that shape leaves the operator empty, and such a condition never
// holds: the group then never produces, which the level checker reports.
#include <string>
#include <string_view>

#include "game/level/ILevelCounters.h"

class GroupCondition {
public:
    // Condition values longer than this are malformed: the pattern matcher
    // recurses per character and must not be fed an arbitrary text.
    static constexpr std::size_t MaxValueLength = 32;

    explicit GroupCondition(std::string_view value);
    virtual ~GroupCondition() = default;

    virtual int ReadConditionValue(const ILevelCounters* level) const = 0;

    // False without a level to read from, and for a malformed value.
    bool IsMet(const ILevelCounters* level) const;

    const std::string& get_Operator() const { return operator_; }
    int get_Number() const { return number_; }
    bool IsWellFormed() const { return !operator_.empty(); }

    // The whole value must match "(<=|>=|!=|=|>|<)\s*([0-9]+)" and the number
    // fit 32 bits; false (outputs untouched) otherwise. Never throws.
    static bool ParseValue(std::string_view value, std::string& op, int& number);
    // v against n by the operator; false for an empty or unknown operator.
    static bool Compare(std::string_view op, int v, int n);

private:
    std::string operator_;
    int number_ = 0;
};
