// The board's frame: which piece each cell slot shows for a shape, that
// every grid line and corner point near the board is drawn exactly once
// with the piece whose picture matches the board around it, and that
// nothing is drawn away from the board.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/platform/FileUtils.h"
#include "game/board/Cell.h"
#include "game/board/Grid.h"
#include "game/board/ImageLibrary.h"
#include "game/level/BorderBuilder.h"
#include "game/level/LevelContext.h"
#include "tests/play/border_shape.h"

namespace {

const std::string kPiecePrefix = "image/play/border/bdr";

class BorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<engine::HeadlessApp>();
        savedPaths = engine::FileUtils::getInstance().getSearchPaths();
        engine::FileUtils::getInstance().addSearchPath(PLIMBO_RES_DIR);
        context = std::make_unique<LevelContext>();
        ImageLibrary::getInstance().init();
        boardNode = engine::Node::create();
    }

    void TearDown() override {
        grid.reset();
        engine::Director::getInstance().reset();
        context.reset();
        engine::FileUtils::getInstance().setSearchPaths(savedPaths);
    }

    void build(const std::vector<std::string>& picture) {
        grid = bordertest::ShapeGrid(picture, boardNode.get());
        BorderBuilder(grid.get(), ImageLibrary::getInstance().borderSprites).Build();
    }

    bool in(int x, int y) const {
        const Cell* cell = grid->GetCell(x, y);
        return cell && cell->exists;
    }

    // "elb", "cell", ... for a shown slot, "-" for one that was not used.
    static std::string PieceName(const engine::Sprite* piece) {
        if (!piece) return "-";
        std::string name = piece->getPictureName();
        if (name.rfind(kPiecePrefix, 0) == 0) name = name.substr(kPiecePrefix.size());
        if (name.size() > 4 && name.substr(name.size() - 4) == ".png") name.resize(name.size() - 4);
        return name;
    }

    // Slots 1..9 of a cell, keypad order, separated by spaces.
    std::string slots(int x, int y) const {
        std::string out;
        for (int slot = 1; slot < Cell::kPieceCount; ++slot) {
            if (!out.empty()) out += ' ';
            out += PieceName(grid->GetCell(x, y)->pieces[static_cast<size_t>(slot)].get());
        }
        return out;
    }

    std::unique_ptr<engine::HeadlessApp> app;
    std::unique_ptr<LevelContext> context;  // the border's pictures live in it
    std::vector<std::string> savedPaths;
    engine::Ptr<engine::Node> boardNode;
    std::unique_ptr<Grid> grid;
};

struct SlotCase {
    const char* what;
    std::vector<std::string> shape;
    int x, y;
    const char* slots;  // 1..9
};

// Each piece choice of the frame rule: edges, outer and inner corners,
// pinch points, cells off the board next to it, the closing column and row.
TEST_F(BorderTest, EachSlotGetsThePieceOfItsShape) {
    // clang-format off
    const std::vector<SlotCase> cases = {
        {"lone cell: background, four edges, four outer corners", {"X"}, 0, 0, "elb b erb l cell r elt t ert"},
        {"full 3x3, middle: background only", {"XXX", "XXX", "XXX"}, 1, 1, "cell cell - cell cell - - - -"},
        {"full 3x3, bottom left", {"XXX", "XXX", "XXX"}, 0, 0, "elb b - l cell - - - -"},
        {"full 3x3, bottom right closes the right side", {"XXX", "XXX", "XXX"}, 2, 0, "b b erb cell cell r - - -"},
        {"full 3x3, top left closes the top", {"XXX", "XXX", "XXX"}, 0, 2, "l cell - l cell - elt t -"},
        {"full 3x3, top right", {"XXX", "XXX", "XXX"}, 2, 2, "cell cell r cell cell r t t ert"},
        {"L: inner corner below an off-board cell", {"X..", "X..", "XXX"}, 1, 1, "xrt t - r - - - - -"},
        {"L: off-board right column above the board", {"X..", "X..", "XXX"}, 2, 1, "t t ert - - - - - -"},
        {"L: off-board top row beside the board", {"X..", "X..", "XXX"}, 1, 2, "r - - r - - ert - -"},
        {"L: far off-board corner draws nothing", {"X..", "X..", "XXX"}, 2, 2, "- - - - - - - - -"},
        {"hole: the hole's corner point", {"XXX", "X.X", "XXX"}, 1, 1, "xrt t - r - - - - -"},
        {"hole: right of the hole", {"XXX", "X.X", "XXX"}, 2, 1, "xlt cell r l cell r - - -"},
        {"hole: above the hole", {"XXX", "X.X", "XXX"}, 1, 2, "xrb b - cell cell - t t -"},
        {"hole: above right of the hole", {"XXX", "X.X", "XXX"}, 2, 2, "xlb cell r cell cell r t t ert"},
        {"single column, bottom", {"X", "X", "X"}, 0, 0, "elb b erb l cell r - - -"},
        {"single column, middle", {"X", "X", "X"}, 0, 1, "l cell r l cell r - - -"},
        {"single column, top", {"X", "X", "X"}, 0, 2, "l cell r l cell r elt t ert"},
        {"pinch: top left and bottom right", {"X.", ".X"}, 1, 1, "xdiag2 t ert r - - ert - -"},
        {"pinch: top right and bottom left", {".X", "X."}, 1, 1, "xdiag b erb l cell r elt t ert"},
        {"off-board cell above the board: its top edge", {".", "X"}, 0, 1, "elt t ert - - - - - -"},
    };
    // clang-format on
    for (const SlotCase& c : cases) {
        build(c.shape);
        EXPECT_EQ(slots(c.x, c.y), c.slots) << c.what;
    }
}

// Which quarters of a piece are board, as the pictures draw them.
enum Quarter { TopLeft = 1, TopRight = 2, BottomLeft = 4, BottomRight = 8, All = 15 };
const std::map<std::string, int> kBoardQuarters = {
    {"elb", TopRight},
    {"b", TopLeft | TopRight},
    {"erb", TopLeft},
    {"l", TopRight | BottomRight},
    {"cell", All},
    {"r", TopLeft | BottomLeft},
    {"elt", BottomRight},
    {"t", BottomLeft | BottomRight},
    {"ert", BottomLeft},
    {"xdiag2", TopLeft | BottomRight},
    {"xdiag", TopRight | BottomLeft},
    {"xlb", All & ~BottomLeft},
    {"xrb", All & ~BottomRight},
    {"xlt", All & ~TopLeft},
    {"xrt", All & ~TopRight},
};

// Pieces are 50 x 50 and sit on a 50-unit lattice: a cell centre, the
// middle of a grid line, or a grid corner point.
struct LatticePoint {
    int i, j;
    bool operator<(const LatticePoint& o) const { return i != o.i ? i < o.i : j < o.j; }
};

// Every shape of a 3x3 board: a piece where the board needs one and nowhere
// else, one per lattice point, its picture matching the board around it,
// and every unused slot taken out of the scene.
TEST_F(BorderTest, EveryThreeByThreeShapeIsFramedOnceAndOnlyAroundTheBoard) {
    for (int bits = 0; bits < 512; ++bits) {
        std::vector<std::string> shape(3, "...");
        for (int k = 0; k < 9; ++k) {
            if (bits & (1 << k)) shape[static_cast<size_t>(k / 3)][static_cast<size_t>(k % 3)] = 'X';
        }
        boardNode = engine::Node::create();
        build(shape);
        const std::string where = shape[0] + "/" + shape[1] + "/" + shape[2];

        std::map<LatticePoint, std::vector<std::string>> drawn;
        size_t kept = 0;
        for (Cell* cell : grid->WalkOnAll()) {
            for (const auto& piece : cell->pieces) {
                if (!piece) continue;
                ++kept;
                ASSERT_TRUE(piece->isVisible()) << where << ": an unused slot stayed in the scene";
                ASSERT_EQ(piece->getParent(), boardNode.get()) << where;
                EXPECT_EQ(piece->getLocalZOrder(), 0) << where;
                const engine::Size size = piece->getContentSize();
                ASSERT_EQ(size.width, 50.f) << where << " " << PieceName(piece.get());
                ASSERT_EQ(size.height, 50.f) << where << " " << PieceName(piece.get());
                const engine::Vec2 anchor = piece->getAnchorPoint();
                const engine::Vec2 position = piece->getPosition();
                const float cx = position.x + (0.5f - anchor.x) * size.width;
                const float cy = position.y + (0.5f - anchor.y) * size.height;
                const LatticePoint p{static_cast<int>(std::lround(cx / 50.f)),
                                     static_cast<int>(std::lround(cy / 50.f))};
                ASSERT_EQ(p.i * 50.f, cx) << where << ": piece off the lattice";
                ASSERT_EQ(p.j * 50.f, cy) << where << ": piece off the lattice";
                drawn[p].push_back(PieceName(piece.get()));
            }
        }
        // The bubble sprites stay; every other board child is a kept piece.
        EXPECT_EQ(boardNode->getChildren().size(), kept + grid->WalkOnAll().size()) << where;

        for (int i = -3; i <= 7; ++i) {
            for (int j = -3; j <= 7; ++j) {
                // The cell under each quarter of a piece centred here.
                const auto quarterIn = [&](float dx, float dy) {
                    return in(static_cast<int>(std::lround((i * 50.f + dx) / 100.f)),
                              static_cast<int>(std::lround((j * 50.f + dy) / 100.f)));
                };
                const int board = (quarterIn(-12.5f, 12.5f) ? TopLeft : 0) | (quarterIn(12.5f, 12.5f) ? TopRight : 0) |
                                  (quarterIn(-12.5f, -12.5f) ? BottomLeft : 0) |
                                  (quarterIn(12.5f, -12.5f) ? BottomRight : 0);
                const auto found = drawn.find({i, j});
                const std::vector<std::string> pieces =
                    found == drawn.end() ? std::vector<std::string>{} : found->second;
                std::ostringstream at;
                at << where << " at (" << i * 50 << ", " << j * 50 << ")";
                if (board == 0) {
                    EXPECT_TRUE(pieces.empty()) << at.str() << ": drawn away from the board: " << pieces.front();
                    continue;
                }
                ASSERT_EQ(pieces.size(), 1u) << at.str() << ": needs exactly one piece";
                const auto quarters = kBoardQuarters.find(pieces.front());
                ASSERT_NE(quarters, kBoardQuarters.end()) << at.str() << ": unknown picture " << pieces.front();
                EXPECT_EQ(quarters->second, board) << at.str() << ": wrong piece " << pieces.front();
            }
        }
    }
}

// A catalogue that was never filled draws no frame and still clears every
// slot out of the scene (no crash on the missing pieces).
TEST_F(BorderTest, NoTemplatesDrawsNothing) {
    grid = bordertest::ShapeGrid({"XX", "X."}, boardNode.get());
    BorderBuilder(grid.get(), {}).Build();
    for (Cell* cell : grid->WalkOnAll()) {
        for (const auto& piece : cell->pieces) EXPECT_FALSE(piece) << cell->ToString();
    }
    EXPECT_EQ(boardNode->getChildren().size(), grid->WalkOnAll().size());  // the bubbles only
}

// Filling a slot with no template leaves it as it was: hidden stays hidden,
// a shown piece keeps its picture.
TEST_F(BorderTest, FillWithoutTemplateLeavesTheSlot) {
    grid = bordertest::ShapeGrid({"X"}, boardNode.get());
    Cell* cell = grid->GetCell(0, 0);
    BorderBuilder border(grid.get(), ImageLibrary::getInstance().borderSprites);
    border.FillBorderSpace(cell, BorderBuilder::CentreSlot, ImageLibrary::getInstance().borderSprites[4].get());
    border.FillBorderSpace(cell, BorderBuilder::CentreSlot, nullptr);
    border.FillBorderSpace(cell, BorderBuilder::TopSlot, nullptr);
    EXPECT_EQ(PieceName(cell->pieces[BorderBuilder::CentreSlot].get()), "cell");
    EXPECT_TRUE(cell->pieces[BorderBuilder::CentreSlot]->isVisible());
    EXPECT_FALSE(cell->pieces[BorderBuilder::TopSlot]->isVisible());
}

}  // namespace
