#pragma once
// A small valid level as JSON text, and a way to override its keys: the
// reader takes the first of two equal keys, so overrides go in front.
#include <string>

namespace leveltest {

inline std::string Cell(int id) {
    return R"({"_TiledObject":{"_Id":)" + std::to_string(id) + R"(,"_Ratio":0,"_Properties":[]},"_BubbleCount":0})";
}

inline std::string BaseMembers() {
    return R"("_Name":"Tiny","_Width":2,"_Height":2,"_MoveCount":5,)"
           R"("_GoalList":[{"_Name":"redcubegoal","_Count":3}],)"
           R"("_CellList":[)" + Cell(2) + "," + Cell(2) + "," + Cell(3) + "," + Cell(21) + "],"
           R"("_GroupList":[{"_Name":"group1","_Ratio":100,"_UseForDrop":1,"_Items":[{"_Id":2},{"_Id":3}]}],)"
           R"("_Stars":[10,20,30])";
}

// The base level with the given members in front, e.g. Level(R"("_Width":12)").
inline std::string Level(const std::string& overrides = "") {
    return "{" + (overrides.empty() ? "" : overrides + ",") + BaseMembers() + "}";
}

}  // namespace leveltest
