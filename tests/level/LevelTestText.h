#pragma once
// A small valid level as JSON text, and a way to override its keys: an
// override replaces the base member of the same key (the reader warns about
// a key given twice, so the text never carries one).
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>

namespace leveltest {

inline std::string Cell(int id) {
    return R"({"_TiledObject":{"_Id":)" + std::to_string(id) + R"(,"_Ratio":0,"_Properties":[]},"_BubbleCount":0})";
}

inline std::string BaseMembers() {
    return R"("_Name":"Tiny","_Width":2,"_Height":2,"_MoveCount":5,)"
           R"("_GoalList":[{"_Name":"redcubegoal","_Count":3}],)"
           R"("_CellList":[)" +
           Cell(2) + "," + Cell(2) + "," + Cell(3) + "," + Cell(21) +
           "],"
           R"("_GroupList":[{"_Name":"group1","_Ratio":100,"_UseForDrop":1,"_Items":[{"_Id":2},{"_Id":3}]}],)"
           R"("_Stars":[10,20,30])";
}

// The base level with the given members in front, in place of the base's
// members of the same keys, e.g. Level(R"("_Width":12)").
inline std::string Level(const std::string& overrides = "") {
    rapidjson::Document level;
    level.Parse(("{" + (overrides.empty() ? "" : overrides + ",") + BaseMembers() + "}").c_str());
    rapidjson::Document merged(rapidjson::kObjectType);
    for (auto& member : level.GetObject()) {
        if (merged.HasMember(member.name)) continue;  // the override came first
        merged.AddMember(rapidjson::Value(member.name, merged.GetAllocator()),
                         rapidjson::Value(member.value, merged.GetAllocator()), merged.GetAllocator());
    }
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    merged.Accept(writer);
    return text.GetString();
}

}  // namespace leveltest
