#pragma once
// The one board notation of tests and the level generator (docs/levels.md,
// "Board pictures"): a picture is a list of lines, the top row first, one
// token per cell separated by blanks:
//
//     "R  C3 #",       // a red cube, a crate of three layers, no cell
//     ".  H  R^+b"     // an empty cell, a rocket, a caged red cube under a bubble
//
// A token is "." (an existing, empty cell), "#" (no cell) or a kind's code,
// optionally followed by "^" (the item in a cage) and "+b" (a bubble on the
// cell). Codes name the editor id that makes the item, so a fixture builds
// exactly what a level file with that id builds.
//
// The codes are the kinds' own (their descriptors, ItemKinds); a new kind
// brings its codes with it.
#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/board/Cell.h"
#include "game/board/Grid.h"
#include "game/board/Item.h"
#include "game/board/MatchType.h"
#include "game/board/TiledEditorId.h"
#include "game/level/ItemKinds.h"
#include "game/play/BoardSnapshot.h"
#include "game/play/ItemTypeName.h"

namespace notation {

struct KindCode {
    std::string code;
    TiledEditorId editorId;
};

// Every code a picture may use, with the editor id it stands for: each
// kind's codes (ItemKind::codes), then the group markers.
inline const std::vector<KindCode>& CodeTable() {
    static const std::vector<KindCode> table = [] {
        std::vector<KindCode> codes;
        for (const ItemKind* kind : ItemKinds::All()) {
            for (const ::KindCode& code : kind->codes) codes.push_back({std::string(code.code), code.editorId});
        }
        // Group markers: a random item of groupN.
        for (int n = 1; n <= 10; ++n) codes.push_back({std::to_string(n), TiledEditorIds::FirstGroupMarker + n - 1});
        return codes;
    }();
    return table;
}

// Combos have no editor id: taps make them, fixtures place them by kind.
inline const std::vector<std::pair<std::string, ItemType>>& ComboCodes() {
    static const std::vector<std::pair<std::string, ItemType>> combos = {
        {"HH", ItemType::DoubleRocket},       {"H*", ItemType::RocketAndBomb},    {"**", ItemType::DoubleBomb},
        {"DH", ItemType::DiscoBallAndRocket}, {"D*", ItemType::DiscoBallAndBomb}, {"DD", ItemType::DoubleDiscoBall}};
    return combos;
}

inline std::optional<ItemType> ComboOfCode(std::string_view code) {
    for (const auto& [combo, type] : ComboCodes()) {
        if (combo == code) return type;
    }
    return std::nullopt;
}

inline std::optional<TiledEditorId> EditorIdOfCode(std::string_view code) {
    for (const KindCode& entry : CodeTable()) {
        if (entry.code == code) return entry.editorId;
    }
    return std::nullopt;
}

// One cell of a picture.
struct CellToken {
    bool exists = true;
    std::string code;  // the item's code; empty for an empty cell
    bool caged = false;
    bool bubble = false;

    bool operator==(const CellToken&) const = default;
};

// The cell of a token with its code unchecked: "C3^+b" is C3, caged, bubble.
inline std::optional<CellToken> SplitToken(std::string_view text) {
    CellToken token;
    if (text.size() >= 2 && text.substr(text.size() - 2) == "+b") {
        token.bubble = true;
        text.remove_suffix(2);
    }
    if (!text.empty() && text.back() == '^') {
        token.caged = true;
        text.remove_suffix(1);
    }
    if (text == "#") {
        if (token.bubble || token.caged) return std::nullopt;
        token.exists = false;
        return token;
    }
    if (text == ".") return token.caged ? std::nullopt : std::optional(token);
    if (text.empty()) return std::nullopt;
    token.code = std::string(text);
    return token;
}

inline bool IsCode(std::string_view code) { return EditorIdOfCode(code) || ComboOfCode(code); }

// "R", "C3^+b", ".", "#"; none for a token outside the notation.
inline std::optional<CellToken> ParseToken(std::string_view text) {
    std::optional<CellToken> token = SplitToken(text);
    if (token && !token->code.empty() && !IsCode(token->code)) return std::nullopt;
    return token;
}

inline std::string PrintToken(const CellToken& token) {
    if (!token.exists) return "#";
    std::string text = token.code.empty() ? "." : token.code;
    if (token.caged) text += "^";
    if (token.bubble) text += "+b";
    return text;
}

// The cells of a picture; At(x, y) counts y from the bottom row, as the board does.
struct Picture {
    std::vector<std::vector<CellToken>> rows;  // the top row first

    int Width() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
    int Height() const { return static_cast<int>(rows.size()); }
    const CellToken& At(int x, int y) const {
        return rows[rows.size() - 1 - static_cast<size_t>(y)][static_cast<size_t>(x)];
    }
};

inline std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// None, with `error` naming the token or the ragged row, for a picture
// outside the notation. `accept` may take a fixture's stand-ins (test
// doubles that are no kind) by their code; "^" and "+b" apply to them too.
template <class Accept>
std::optional<Picture> ParsePicture(const std::vector<std::string>& lines, std::string& error, Accept accept) {
    Picture picture;
    for (const std::string& line : lines) {
        auto& row = picture.rows.emplace_back();
        for (const std::string& word : Words(line)) {
            const std::optional<CellToken> token = SplitToken(word);
            if (!token || (!token->code.empty() && !IsCode(token->code) && !accept(token->code))) {
                error = "unknown board token '" + word + "'";
                return std::nullopt;
            }
            row.push_back(*token);
        }
        if (row.size() != picture.rows.front().size()) {
            error = "ragged board picture: '" + line + "'";
            return std::nullopt;
        }
    }
    return picture;
}

inline std::optional<Picture> ParsePicture(const std::vector<std::string>& lines, std::string& error) {
    return ParsePicture(lines, error, [](const std::string&) { return false; });
}

// The code of what a cell shows: the table's code whose editor id makes an
// item of this kind, colour, orientation and layers (the kind's name when no
// code makes it). A layered kind whose code does not count layers prints
// the hits it still needs after its code ("GI1").
inline std::string CodeOf(const ItemSnapshot& item) {
    for (const KindCode& entry : CodeTable()) {
        const TiledEditorId id = entry.editorId;
        if (TiledEditorIdAsItemType(id) != item.type) continue;
        if (TiledEditorIdColor(id) != MatchType::None && TiledEditorIdColor(id) != item.colour) continue;
        if (item.type == ItemType::Rocket && TiledEditorIdIsVerticalRocket(id) != item.vertical) continue;
        const int codedLayers = TiledEditorIdCrateLayers(id, 0);
        if (codedLayers != 0 && codedLayers != item.layers) continue;
        return codedLayers == 0 && item.layers > 0 ? entry.code + std::to_string(item.layers) : entry.code;
    }
    for (const auto& [combo, type] : ComboCodes()) {
        if (type == item.type) return combo;
    }
    std::string name(ItemTypeName(item.type));
    return item.layers > 0 ? name + std::to_string(item.layers) : name;
}

inline CellToken TokenOf(const std::optional<CellSnapshot>& cell) {
    CellToken token;
    token.exists = cell.has_value();
    if (!cell) return token;
    token.bubble = cell->bubble;
    if (!cell->item) return token;
    if (cell->item->type == ItemType::Frame && cell->item->inner) {
        token.caged = true;
        token.code = CodeOf(*cell->item->inner);
    } else {
        token.code = CodeOf(*cell->item);
    }
    return token;
}

inline CellToken TokenOf(const Cell& cell) {
    std::optional<CellSnapshot> snapshot;
    if (cell.exists) {
        snapshot.emplace();
        snapshot->bubble = cell.hasBubble;
        if (cell.get_HasItem()) snapshot->item = ItemSnapshot::Of(*cell.get_CurrentItem());
    }
    return TokenOf(snapshot);
}

// Rows of tokens as a picture: the top row first, columns aligned with at
// least three characters a cell ("R  C3 B").
inline std::vector<std::string> PrintRows(const std::vector<std::vector<std::string>>& rows) {
    std::vector<size_t> widths;
    for (const auto& row : rows) {
        if (widths.size() < row.size()) widths.resize(row.size(), 0);
        for (size_t x = 0; x < row.size(); ++x) widths[x] = std::max(widths[x], row[x].size());
    }
    std::vector<std::string> lines;
    for (const auto& row : rows) {
        std::string line;
        for (size_t x = 0; x < row.size(); ++x) {
            line += row[x];
            if (x + 1 < row.size()) line += std::string(std::max<size_t>(widths[x] + 1, 3) - row[x].size(), ' ');
        }
        lines.push_back(line);
    }
    return lines;
}

inline std::vector<std::string> Print(const Picture& picture) {
    std::vector<std::vector<std::string>> rows;
    for (const auto& row : picture.rows) {
        auto& words = rows.emplace_back();
        for (const CellToken& token : row) words.push_back(PrintToken(token));
    }
    return PrintRows(rows);
}

// The board as a picture.
inline std::vector<std::string> Print(const Grid& grid) {
    Picture picture;
    for (int y = grid.height - 1; y >= 0; --y) {
        auto& row = picture.rows.emplace_back();
        for (int x = 0; x < grid.width; ++x) row.push_back(TokenOf(*grid.GetCell(x, y)));
    }
    return Print(picture);
}

inline std::vector<std::string> Print(const BoardSnapshot& board) {
    Picture picture;
    for (const auto& cells : board.rows) {
        auto& row = picture.rows.emplace_back();
        for (const std::optional<CellSnapshot>& cell : cells) row.push_back(TokenOf(cell));
    }
    return Print(picture);
}

// A picture with its tokens re-spaced as Print() spaces them, so hand-laid
// expectations compare with printed boards.
inline std::vector<std::string> Normalized(const std::vector<std::string>& lines) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : lines) rows.push_back(Words(line));
    return PrintRows(rows);
}

}  // namespace notation
