// Checks the drawn obstacle, goal-icon and board-border pictures of this
// build's res/ folder: present, real PNGs of the size the board code places,
// and every state of a layered obstacle a picture of its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/ImageHeader.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kColours = {"yellow", "red", "blue", "green", "purple", "orange"};
const std::string kPlay = "image/play/";

std::vector<uint8_t> readPicture(const std::string& name) {
    std::ifstream in(fs::path(PLIMBO_RES_DIR) / name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Picture {
    std::string name;
    int width;
    int height;
};

// Pictures a player must tell apart: the states of one obstacle in order,
// or the variants of one kind.
std::vector<std::vector<std::string>> stateGroups() {
    std::vector<std::vector<std::string>> groups = {
        {kPlay + "crate.png", kPlay + "cratelayer1.png", kPlay + "cratelayer2.png", kPlay + "cratelayer3.png"},
        {kPlay + "watermelon1.png", kPlay + "watermelon2.png", kPlay + "watermelon3.png"},
        {kPlay + "penguin/penguin1.png", kPlay + "penguin/penguin2.png", kPlay + "penguin/penguin3.png",
         kPlay + "penguin/penguin4.png", kPlay + "penguin/penguingoal.png"},
        {kPlay + "honey1.png", kPlay + "honey2.png"},
        {kPlay + "gift/gift1.png", kPlay + "gift/gift2.png"},
        {kPlay + "lightbulboff.png", kPlay + "lightbulbon.png"},
        {kPlay + "billboard/billboardoff.png", kPlay + "billboard/billboardon.png"},
        {kPlay + "pinata.png", kPlay + "giantpinata1.png"},
        {kPlay + "duck1.png", kPlay + "giantduck.png"},
    };
    std::vector<std::string> eggs = {kPlay + "easteregg.png"};
    std::vector<std::string> balloons = {kPlay + "balloon.png"};
    for (size_t i = 0; i < kColours.size(); ++i) {
        const std::string& colour = kColours[i];
        groups.push_back({});
        for (int n = 0; n < 3; ++n) groups.back().push_back(kPlay + "colorcrate" + colour + std::to_string(n) + ".png");
        eggs.push_back(kPlay + "egg" + colour + ".png");
        balloons.push_back(kPlay + "coloredballoon" + std::to_string(i + 1) + ".png");
    }
    groups.push_back(eggs);
    groups.push_back(balloons);
    return groups;
}

// clang-format off
const std::vector<std::string> kBorderPieces = {"bdrelb",   "bdrb",   "bdrerb", "bdrl",   "bdrcell",
                                                "bdrr",     "bdrelt", "bdrt",   "bdrert", "bdrxdiag2",
                                                "bdrxdiag", "bdrxlb", "bdrxrb", "bdrxlt", "bdrxrt"};
// clang-format on

std::vector<Picture> obstaclePictures() {
    std::vector<Picture> list;
    for (const auto& group : stateGroups())
        for (const std::string& name : group) list.push_back({name, 100, 100});
    // The lit bulb carries its glow around the bulb it is placed over.
    for (Picture& p : list)
        if (p.name == kPlay + "lightbulbon.png") p.width = p.height = 120;
    for (const char* stem : {"metalcrate",
                             "boxall",
                             "coloredballoongoal",
                             "barrel1",
                             "wire",
                             "eggall",
                             "bubblegoal",
                             "carrot",
                             "jelly",
                             "cantoss",
                             "oystergoal",
                             "bottleall",
                             "soap",
                             "hanoi/hanoigoal",
                             "mole/mole",
                             "birdhouse/birdgoal",
                             "potion/potiongoal",
                             "stone/goal",
                             "ufo/ufogoal",
                             "diamond/diamond"})
        list.push_back({kPlay + stem + ".png", 100, 100});
    // Border pieces tile a 50-unit grid: four of them span one cell.
    for (const std::string& piece : kBorderPieces) list.push_back({kPlay + "border/" + piece + ".png", 50, 50});
    return list;
}

// A missing picture shows the engine's placeholder; a wrong size sits off
// its cell or leaves gaps between border pieces.
TEST(ObstaclePictures, ExistAsPngOfTheirSize) {
    for (const Picture& p : obstaclePictures()) {
        SCOPED_TRACE(p.name);
        const std::vector<uint8_t> bytes = readPicture(p.name);
        ASSERT_GE(bytes.size(), 8u);
        EXPECT_EQ(std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8), 0);
        const auto size = engine::readImageSize(bytes.data(), bytes.size());
        ASSERT_TRUE(size.has_value());
        EXPECT_EQ(size->width, p.width);
        EXPECT_EQ(size->height, p.height);
    }
}

// A template variable left unset, or a layer's armour not switching, draws
// two states alike and the player cannot see a layer go.
TEST(ObstaclePictures, EveryStateLooksDifferent) {
    for (const auto& group : stateGroups()) {
        for (size_t a = 0; a < group.size(); ++a) {
            for (size_t b = a + 1; b < group.size(); ++b) {
                SCOPED_TRACE(group[a] + " vs " + group[b]);
                const std::vector<uint8_t> first = readPicture(group[a]);
                ASSERT_FALSE(first.empty());
                EXPECT_TRUE(first != readPicture(group[b]));
            }
        }
    }
}

// The border pieces differ from each other, so each grid point gets the
// shape the corner rule chose.
TEST(ObstaclePictures, BorderPiecesAreDistinct) {
    for (size_t a = 0; a < kBorderPieces.size(); ++a) {
        const std::vector<uint8_t> first = readPicture(kPlay + "border/" + kBorderPieces[a] + ".png");
        ASSERT_FALSE(first.empty()) << kBorderPieces[a];
        for (size_t b = a + 1; b < kBorderPieces.size(); ++b)
            EXPECT_TRUE(first != readPicture(kPlay + "border/" + kBorderPieces[b] + ".png"))
                << kBorderPieces[a] << " vs " << kBorderPieces[b];
    }
}

}  // namespace
