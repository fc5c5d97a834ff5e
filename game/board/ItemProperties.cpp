/*
 * Folds text entries into one typed struct: Parse calls Apply per entry, which picks the field by
 * lowered key and converts the value. Fields no entry names keep their defaults.
 */
#include "game/board/ItemProperties.h"

#include "game/board/Ext.h"

namespace {

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos; }

}  // namespace

void ItemProperties::Apply(std::string_view key, std::string_view value) {
    const std::string lowered = Ext_strlwr(key);
    if (lowered == "frame") {
        // Exactly "1" sets the frame; any other text, even "true", clears it, including one set by
        // an earlier entry.
        frame = value == "1";
    } else if (lowered == "capacity") {
        capacity = Ext_stoi(value, 0);
    } else if (lowered == "order") {
        order = Ext_stoi(value, 0);
    } else if (lowered == "direction") {
        direction = Ext_stoi(value, 0);
    } else if (lowered == "matchtype") {
        matchType = static_cast<MatchType>(Ext_stoi(value, 0));
    } else if (lowered == "wall") {
        wall = std::string(value);
    } else if (lowered == "offset") {
        const std::size_t colon = value.find(':');
        // Without a colon the previous offset stays. "0.5:-1" splits into "0.5" and "-1", each
        // converted on its own.
        if (colon != std::string_view::npos) {
            offset = {Ext_stof(value.substr(0, colon), 0.f), Ext_stof(value.substr(colon + 1), 0.f)};
        }
    } else if (lowered == "scale") {
        // A blank value would read as 0 and hide the item; treat it as empty.
        if (!IsBlank(value)) scale = Ext_stof(value, 1.0f);
    }
}

ItemProperties ItemProperties::Parse(const std::vector<ItemPropertyEntry>& entries) {
    ItemProperties properties;
    for (const ItemPropertyEntry& entry : entries) properties.Apply(entry.key, entry.value);
    return properties;
}
