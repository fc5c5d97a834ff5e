#pragma once
// Small hand-made levels for play tests, written as board pictures:
// rows from the top, cells separated by spaces; Y R B G P O are cubes, "#"
// a missing cell. The level refills from one group of the given cube ids
// (one id refills without a random draw, so boards are exact).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/FileUtils.h"

namespace playtest {

inline int EditorId(const std::string& code) {
    static const std::string kCubes = "YRBGPO";
    if (code == "#") return 0;
    const size_t colour = kCubes.find(code);
    return colour == std::string::npos || code.size() != 1 ? -1 : static_cast<int>(colour) + 1;
}

struct TestLevel {
    std::vector<std::string> rows;
    int moves = 5;
    std::vector<std::pair<std::string, int>> goals;
    std::vector<int> refillIds = {1};  // yellow cubes only

    std::string Json() const {
        std::vector<std::vector<std::string>> cells;
        for (const std::string& row : rows) {
            std::istringstream in(row);
            std::vector<std::string> codes;
            for (std::string code; in >> code;) codes.push_back(code);
            cells.push_back(codes);
        }
        std::string json = R"({"_Name":"Test","_Width":)" + std::to_string(cells.at(0).size()) + R"(,"_Height":)" +
                           std::to_string(cells.size()) + R"(,"_MoveCount":)" + std::to_string(moves) +
                           R"(,"_GoalList":[)";
        for (size_t i = 0; i < goals.size(); ++i)
            json += (i ? "," : "") + std::string(R"({"_Name":")") + goals[i].first + R"(","_Count":)" +
                    std::to_string(goals[i].second) + "}";
        json += R"(],"_CellList":[)";
        bool first = true;
        for (const auto& row : cells) {
            for (const std::string& code : row) {
                const int id = EditorId(code);
                EXPECT_GE(id, 0) << "unknown cell code " << code;
                json += (first ? "" : ",") + std::string(R"({"_TiledObject":{"_Id":)") + std::to_string(id) +
                        R"(,"_Ratio":0,"_Properties":[]},"_BubbleCount":0})";
                first = false;
            }
        }
        json += R"(],"_GroupList":[{"_Name":"group1","_Ratio":100,"_UseForDrop":1,"_Items":[)";
        for (size_t i = 0; i < refillIds.size(); ++i)
            json += (i ? "," : "") + std::string(R"({"_Id":)") + std::to_string(refillIds[i]) + R"(,"_Ratio":1})";
        json += R"(]}],"_Stars":[10,20,30]})";
        return json;
    }

    // Written to a file of the test's own; answers its path.
    std::string Write(const std::string& name) const {
        const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / ("plimbo_play_" + name);
        std::ofstream(path) << Json();
        return path.string();
    }
};

// The shipped levels are found as the program finds them (each thread has
// search paths of its own).
inline void UseBuiltResources() {
    thread_local const bool added = [] {
        engine::FileUtils::getInstance().addSearchPath(std::string(PLIMBO_RES_DIR) + "/");
        return true;
    }();
    (void)added;
}

}  // namespace playtest
