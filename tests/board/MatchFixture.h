#pragma once
// Boards for match-finding tests, drawn in the board notation
// (tests/support/BoardNotation.h), top row first. Power-ups and crates are
// stand-ins of their kind (all the finder asks of them), and two stand-ins
// of this fixture give a cube's motion, which a level cannot make (creation
// clears the falling flag):
//
//   Rv   a falling cube of that colour      Re   an entering cube
//
// A group is compared as a picture too: 'x' for a cell of the group, '.' for
// any other position.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/board/Cell.h"
#include "game/board/Grid.h"
#include "game/board/MatchFinder.h"
#include "game/board/MatchGroup.h"
#include "game/board/SolidColorItem.h"
#include "game/board/SpriteBasedItem.h"
#include "game/level/LevelContext.h"
#include "tests/support/BoardNotation.h"

namespace matchtest {

// Stands in for rockets, bombs, disco balls and combo items: all the finder
// asks of them is their kind and that they are power-ups.
class StandInPowerUp : public SpriteBasedItem {
public:
    explicit StandInPowerUp(ItemType kind) : kind(kind) {}
    ItemType GetItemType() override { return kind; }
    bool IsSpecialItem() override { return true; }
    ItemType kind;
};

// An obstacle: neither matchable nor a power-up.
class StandInCrate : public SpriteBasedItem {
public:
    ItemType GetItemType() override { return ItemType::Crate; }
};

// "Rv", "Re": a cube letter and its motion.
inline bool IsMovingCube(const std::string& word) {
    return word.size() == 2 && std::string("YRBGPO").find(word[0]) != std::string::npos &&
           (word[1] == 'v' || word[1] == 'e');
}

inline engine::Ptr<Item> MakeItem(const std::string& code) {
    const std::optional<TiledEditorId> id = notation::EditorIdOfCode(IsMovingCube(code) ? code.substr(0, 1) : code);
    const ItemType kind = notation::ComboOfCode(code).value_or(id ? TiledEditorIdAsItemType(*id) : ItemType::None);
    if (IsSolidColorItemType(kind)) {
        auto item = engine::make<SolidColorItem>();
        item->SetupItem(kind);
        item->AfterPoolInit();
        item->falling = IsMovingCube(code) && code[1] == 'v';
        item->entering = IsMovingCube(code) && code[1] == 'e';
        return item;
    }
    if (kind == ItemType::Crate) return engine::make<StandInCrate>();
    auto item = engine::make<StandInPowerUp>(kind);
    item->AfterPoolInit();
    return item;
}

class Board {
public:
    explicit Board(const std::vector<std::string>& lines) {
        std::string error;
        const std::optional<notation::Picture> picture = notation::ParsePicture(lines, error, IsMovingCube);
        if (!picture) ADD_FAILURE() << error;
        const notation::Picture board = picture.value_or(notation::Picture{});
        Grid::Columns columns(static_cast<size_t>(board.Width()));
        for (int x = 0; x < board.Width(); ++x) {
            for (int y = 0; y < board.Height(); ++y) {
                auto cell = std::make_unique<Cell>();
                cell->X = x;
                cell->Y = y;
                cell->exists = board.At(x, y).exists;
                columns[static_cast<size_t>(x)].push_back(std::move(cell));
            }
        }
        grid = std::make_unique<Grid>(std::move(columns));
        grid->LinkCells();
        for (int x = 0; x < board.Width(); ++x) {
            for (int y = 0; y < board.Height(); ++y) {
                const notation::CellToken& token = board.At(x, y);
                if (token.code.empty()) continue;
                engine::Ptr<Item> item = MakeItem(token.code);
                at(x, y)->set_CurrentItem(item.get());
            }
        }
        finder = grid->matchFinder.get();
    }

    Cell* at(int x, int y) const { return grid->GetCell(x, y); }

    // 'x' where the group has a cell.
    std::vector<std::string> Picture(const MatchGroup& group) const {
        std::vector<std::string> rows;
        for (int y = grid->height - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < grid->width; ++x) {
                bool in = false;
                for (Cell* c : group.cells) in = in || c == at(x, y);
                row += in ? 'x' : '.';
            }
            rows.push_back(row);
        }
        return rows;
    }

    std::unique_ptr<Grid> grid;
    MatchFinder* finder = nullptr;  // the grid's own
};

// Every test starts with an empty pool, so pool counts mean the same.
class MatchTest : public ::testing::Test {
protected:
    void SetUp() override { MatchGroup::ClearPool(); }
    void TearDown() override { MatchGroup::ClearPool(); }

    LevelContext context;  // the level's parts the cubes reach
};

}  // namespace matchtest
