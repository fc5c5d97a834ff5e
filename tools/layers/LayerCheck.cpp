/*
 * Scans a source file line by line for include directives, turns each into a path relative to
 * game/, and compares the rank of its top folder with that of the including file. A lower rank
 * passes; other includes of a listed or unlisted layer become a Violation unless the pending set
 * excuses them. Check also records which layers it saw and which excuses it used, and
 * UnusedPending reads those records, so it belongs after the last Check.
 */
#include "tools/layers/LayerCheck.h"

#include <algorithm>
#include <regex>
#include <sstream>

namespace layers {

namespace {

std::string Trim(const std::string& s) {
    size_t begin = s.find_first_not_of(" \t\r");
    // A blank string must leave here, because substr would throw when begin is npos.
    if (begin == std::string::npos) return "";
    size_t end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

std::string FolderOf(const std::string& gamePath) {
    size_t slash = gamePath.find('/');
    return slash == std::string::npos ? "" : gamePath.substr(0, slash);
}

// The include as a path relative to game/ when it lands inside game/, or
// empty. Quoted includes resolve against the repository root first (every
// game include is written so) and then against the including file.
std::string GamePathOf(const std::string& included, bool quoted, const std::string& includer) {
    namespace fs = std::filesystem;
    // The prefix "game/" is five characters, so "game/board/Cell.h" becomes "board/Cell.h".
    if (included.rfind("game/", 0) == 0) return fs::path(included).lexically_normal().generic_string().substr(5);
    if (!quoted) return "";
    fs::path resolved = (fs::path(includer).parent_path() / included).lexically_normal();
    std::string s = resolved.generic_string();
    // A leading ".." means the path climbed out of game/: from "board/Cell.cpp", "../../x/Y.h"
    // resolves to "../x/Y.h" and yields empty, while "Grid.h" yields "board/Grid.h".
    if (s.empty() || s.rfind("..", 0) == 0) return "";
    return s;
}

bool Forbidden(const std::string& included) {
    for (const char* prefix : {"SDL", "app/", "tests/", "tools/", "bench/"})
        if (included.rfind(prefix, 0) == 0) return true;
    return false;
}

std::string Join(const std::vector<std::string>& parts, size_t count) {
    std::string out;
    for (size_t i = 0; i < count && i < parts.size(); ++i) out += (i ? ", " : "") + parts[i];
    return out;
}

}  // namespace

std::string Violation::Message(const std::vector<std::string>& order) const {
    std::ostringstream out;
    out << file << ":" << line << ": ";
    if (toLayer.empty()) {
        out << "layer " << fromLayer << " includes " << included << ", which the game never includes";
        return out.str();
    }
    // The rank equals the number of layers below, so Join lists exactly those: with order a,b,c,
    // layer b has rank 1 and the text reads "a and itself".
    auto rank = std::find(order.begin(), order.end(), fromLayer) - order.begin();
    bool listed = std::find(order.begin(), order.end(), toLayer) != order.end();
    out << "layer " << fromLayer << " includes " << included << " of layer " << toLayer;
    if (!listed)
        out << ", which is not in the layer list";
    else
        out << ", which sits above it";
    out << " (" << fromLayer << " may include " << (rank ? Join(order, rank) + " and itself" : "only itself") << ")";
    return out.str();
}

LayerCheck::LayerCheck(std::vector<std::string> order, std::set<std::pair<std::string, std::string>> pending)
    : order_(std::move(order)), pending_(std::move(pending)) {}

int LayerCheck::RankOf(const std::string& layer) const {
    auto it = std::find(order_.begin(), order_.end(), layer);
    return it == order_.end() ? -1 : int(it - order_.begin());
}

std::vector<Violation> LayerCheck::Check(const std::string& path, const std::string& text) {
    // Group 1 is the opening delimiter, which tells quoted from angled includes; group 2 is the
    // path. Static, so the pattern is compiled once.
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    std::vector<Violation> found;
    const std::string fromLayer = FolderOf(path);
    const int fromRank = RankOf(fromLayer);
    checkedLayers_.insert(fromLayer);
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::smatch match;
        if (!std::regex_search(line, match, kInclude)) continue;
        const std::string included = match[2];
        Violation violation{path, number, fromLayer, "", included};
        // Tested before the pending set, so no pending entry can excuse these. toLayer stays
        // empty, which selects the shorter text in Message.
        if (Forbidden(included)) {
            found.push_back(violation);
            continue;
        }
        std::string target = GamePathOf(included, match[1] == "\"", path);
        if (target.empty()) continue;
        violation.toLayer = FolderOf(target);
        if (violation.toLayer.empty() || violation.toLayer == fromLayer) continue;
        int toRank = RankOf(violation.toLayer);
        // Both ranks must be known: an unlisted target has rank -1 and would otherwise count as
        // below everything. With order a,b,c, b (1) including a (0) passes and b including c (2)
        // goes on to the pending test.
        if (fromRank >= 0 && toRank >= 0 && toRank < fromRank) continue;
        if (pending_.count({path, target})) {
            // Reached only by an include that would be refused, so an entry whose include now
            // points downward stays unused and gets reported.
            used_.insert({path, target});
            continue;
        }
        found.push_back(violation);
    }
    return found;
}

std::vector<std::pair<std::string, std::string>> LayerCheck::UnusedPending() const {
    std::vector<std::pair<std::string, std::string>> unused;
    for (const auto& entry : pending_)
        if (checkedLayers_.count(FolderOf(entry.first)) && !used_.count(entry)) unused.push_back(entry);
    return unused;
}

bool LayerCheck::ReadPending(const std::string& text, std::set<std::pair<std::string, std::string>>& pending,
                             std::string& error) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Without a '#', find gives npos and substr keeps the whole line.
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        size_t arrow = line.find("->");
        std::string from = arrow == std::string::npos ? "" : Trim(line.substr(0, arrow));
        std::string to = arrow == std::string::npos ? "" : Trim(line.substr(arrow + 2));
        if (from.empty() || to.empty()) {
            error = "line " + std::to_string(number) + ": expected \"folder/File.cpp -> folder/File.h\", got \"" +
                    line + "\"";
            // Entries from earlier lines are already in pending at this point.
            return false;
        }
        pending.insert({from, to});
    }
    return true;
}

}  // namespace layers
