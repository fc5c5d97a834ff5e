// Prints the kind registry's board-notation codes as JSON, for the level
// generator (tools/levelgen), so its codes are the kinds' own:
//   {"codes": {"Y": 1, ..., "C3": 67, ...}, "goals": {"Crate": "crategoal", ...}}
// Goals name each kind's first goal name.
#include <cstdio>
#include <string>

#include "game/level/ItemKinds.h"

namespace {

void Write(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

}  // namespace

int main() {
    Write("{\n  \"codes\": {");
    const char* separator = "\n";
    for (const ItemKind* kind : ItemKinds::All()) {
        for (const KindCode& code : kind->codes) {
            Write(separator);
            Write("    \"" + std::string(code.code) + "\": " + std::to_string(code.editorId));
            separator = ",\n";
        }
    }
    Write("\n  },\n  \"goals\": {");
    separator = "\n";
    for (const ItemKind* kind : ItemKinds::All()) {
        if (kind->goals.empty()) continue;
        Write(separator);
        Write("    \"" + std::string(kind->name) + "\": \"" + std::string(kind->goals.front().name) + "\"");
        separator = ",\n";
    }
    Write("\n  }\n}\n");
    return 0;
}
