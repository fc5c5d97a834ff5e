#pragma once
// Boards for match-finding tests, drawn as pictures, top row first:
//
//   Y R B G P O  a resting cube of that colour     .   an existing empty cell
//   Rv           a falling cube                    #   a hole (no cell)
//   Re           an entering cube                  C   an obstacle (crate)
//   rk bm db     rocket, bomb, disco ball          RB  a rocket-and-bomb combo item
//
// The notation is the board fixture's, plus falling and entering cubes and
// power-ups, which that fixture cannot make (creation clears the falling
// flag) and which these tests need without a level. A group is compared as
// a picture too: 'x' for a cell of the group, '.' for any other position.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/board/Cell.h"
#include "game/board/Grid.h"
#include "game/board/MatchFinder.h"
#include "game/board/MatchGroup.h"
#include "game/board/SolidColorItem.h"
#include "game/board/SpriteBasedItem.h"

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

inline std::vector<std::string> Tokens(const std::string& row) {
    std::istringstream in(row);
    std::vector<std::string> out;
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

inline engine::Ptr<Item> MakeItem(const std::string& token) {
    static const std::map<char, ItemType> cubes = {{'Y', ItemType::SolidYellow}, {'R', ItemType::SolidRed},
                                                   {'B', ItemType::SolidBlue},   {'G', ItemType::SolidGreen},
                                                   {'P', ItemType::SolidPurple}, {'O', ItemType::SolidOrange}};
    static const std::map<std::string, ItemType> powerUps = {
        {"rk", ItemType::Rocket}, {"bm", ItemType::Bomb}, {"db", ItemType::DiscoBall}, {"RB", ItemType::RocketAndBomb}};
    if (token == "C") return engine::make<StandInCrate>();
    if (auto p = powerUps.find(token); p != powerUps.end()) {
        auto item = engine::make<StandInPowerUp>(p->second);
        item->AfterPoolInit();
        return item;
    }
    auto cube = cubes.find(token[0]);
    if (cube == cubes.end()) ADD_FAILURE() << "unknown board token '" << token << "'";
    auto item = engine::make<SolidColorItem>();
    item->SetupItem(cube != cubes.end() ? cube->second : ItemType::SolidRed);
    item->AfterPoolInit();
    item->falling = token.size() > 1 && token[1] == 'v';
    item->entering = token.size() > 1 && token[1] == 'e';
    return item;
}

class Board {
public:
    explicit Board(const std::vector<std::string>& picture) {
        const int height = static_cast<int>(picture.size());
        const int width = height > 0 ? static_cast<int>(Tokens(picture[0]).size()) : 0;
        Grid::Columns columns(static_cast<size_t>(width));
        std::vector<std::vector<std::string>> tokens;
        for (const auto& row : picture) tokens.push_back(Tokens(row));
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                auto cell = std::make_unique<Cell>();
                cell->X = x;
                cell->Y = y;
                const auto& row = tokens[static_cast<size_t>(height - 1 - y)];
                const std::string token = x < static_cast<int>(row.size()) ? row[static_cast<size_t>(x)] : "#";
                cell->exists = token != "#";
                columns[static_cast<size_t>(x)].push_back(std::move(cell));
            }
        }
        grid = std::make_unique<Grid>(std::move(columns));
        grid->LinkCells();
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                const std::string& token = tokens[static_cast<size_t>(height - 1 - y)][static_cast<size_t>(x)];
                if (token == "#" || token == ".") continue;
                engine::Ptr<Item> item = MakeItem(token);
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
};

}  // namespace matchtest
