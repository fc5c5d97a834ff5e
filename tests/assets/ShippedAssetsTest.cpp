// Checks the assembled res/ folder of this build: what the game loads by
// name must be there and be what the loaders expect.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/ImageHeader.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kColours = {"yellow", "red", "blue", "green", "purple", "orange"};

fs::path res(const std::string& name) { return fs::path(PLIMBO_RES_DIR) / name; }

std::vector<uint8_t> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool startsWith(const std::vector<uint8_t>& bytes, const char* magic, size_t size) {
    return bytes.size() >= size && std::memcmp(bytes.data(), magic, size) == 0;
}

struct Picture {
    std::string name;
    int width;
    int height;
};

// The pictures the build draws, with the sizes the board code relies on
// (a cell is 100 units; rocket halves are half a rocket each).
std::vector<Picture> drawnPictures() {
    std::vector<Picture> list = {
        {"image/common/empty.png", 4, 4},
        {"particle/trail.png", 32, 32},
        {"image/play/boxglow.png", 128, 128},
        {"image/play/rockethorizantal.png", 100, 100},
        {"image/play/rocketvertical.png", 100, 100},
        {"image/play/rockettop.png", 100, 50},
        {"image/play/rocketbottom.png", 100, 50},
        {"image/play/rocketleft.png", 50, 100},
        {"image/play/rocketright.png", 50, 100},
        {"image/play/bomb.png", 100, 100},
        {"image/play/bubble.png", 100, 100},
        {"image/play/earthmul.png", 100, 100},
        {"image/levelbg/000.jpg", 720, 1280},
    };
    for (size_t i = 0; i < kColours.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        list.push_back({"image/play/solidcolor" + n + ".png", 100, 100});
        list.push_back({"image/play/discoballcolor" + n + ".png", 100, 100});
        for (const char* mark : {"disco", "bomb", "rocket"})
            list.push_back({"image/play/block" + kColours[i] + mark + ".png", 100, 100});
    }
    return list;
}

// A missing or mis-sized picture shows as a placeholder or sits off its
// cell; a JPEG saved under the background's name must really be one.
TEST(ShippedAssets, DrawnPicturesExistWithTheirFormatAndSize) {
    for (const Picture& p : drawnPictures()) {
        SCOPED_TRACE(p.name);
        const std::vector<uint8_t> bytes = readFile(res(p.name));
        ASSERT_FALSE(bytes.empty());
        if (p.name.ends_with(".png")) {
            EXPECT_TRUE(startsWith(bytes, "\x89PNG\r\n\x1a\n", 8));
        } else {
            EXPECT_TRUE(startsWith(bytes, "\xff\xd8\xff", 3));
        }
        const auto size = engine::readImageSize(bytes.data(), bytes.size());
        ASSERT_TRUE(size.has_value());
        EXPECT_EQ(size->width, p.width);
        EXPECT_EQ(size->height, p.height);
    }
}

// Every picture the catalogue makes from a sprite frame must be a frame of
// a start-up sheet, or the catalogue falls back to loose files. (The
// pictures of kinds not built yet stay out of the sheets until they are;
// the kind completeness test checks every built kind's.)
std::vector<std::string> catalogueFrames() {
    const std::string play = "image/play/";
    std::vector<std::string> names = {"image/common/empty.png", play + "boxglow.png"};
    auto add = [&](const std::string& folder, std::initializer_list<const char*> stems) {
        for (const char* stem : stems) names.push_back(play + folder + stem + ".png");
    };
    for (int i = 1; i <= 6; ++i) names.push_back(play + "solidcolor" + std::to_string(i) + ".png");
    for (const std::string& colour : kColours) {
        for (const char* mark : {"disco", "bomb", "rocket"}) names.push_back(play + "block" + colour + mark + ".png");
        for (int n = 0; n < 3; ++n) names.push_back(play + "colorcrate" + colour + std::to_string(n) + ".png");
    }
    add("", {"rockettop", "rocketright", "rocketbottom", "rocketleft", "duck1", "giantpinata1", "bubble", "crate",
             // clang-format off
             "boxall", "carrot", "jelly", "cantoss", "wire", "oystergoal", "barrel1", "watermelon1", "watermelon2",
             "watermelon3", "metalcrate", "cratelayer1", "cratelayer2", "cratelayer3"});
    // clang-format on
    add("mole/", {"mole"});
    add("penguin/", {"penguingoal", "penguin1", "penguin2", "penguin3", "penguin4"});
    add("birdhouse/", {"birdgoal"});
    add("potion/", {"potiongoal"});
    add("stone/", {"goal"});
    add("ufo/", {"ufogoal"});
    add("hanoi/", {"hanoigoal"});
    add("gift/", {"gift1", "gift2"});
    add("diamond/", {"diamond"});
    return names;
}

// clang-format off
const std::vector<std::string> kSheets = {"birdhouse", "border", "penguin", "wall",     "diamond",
                                          "stone",     "mole",   "potion",  "gift",     "hanoi",
                                          "ufo",       "playgame", "playgame1"};
// clang-format on

// The sheets must parse as our sheet JSON, every frame must be a whole
// picture of its own name (lookups use the picture path), each catalogue
// frame must be in exactly one sheet, and every frame whose picture the
// build draws must find its file.
TEST(ShippedAssets, SheetsHoldEveryCatalogueFrameOnce) {
    std::map<std::string, int> sheetsPerFrame;
    for (const std::string& sheet : kSheets) {
        SCOPED_TRACE(sheet);
        const std::vector<uint8_t> bytes = readFile(res("plist/play/" + sheet + ".plist"));
        ASSERT_FALSE(bytes.empty());
        rapidjson::Document doc;
        doc.Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        ASSERT_FALSE(doc.HasParseError());
        ASSERT_TRUE(doc.IsObject());
        const rapidjson::Value& root = doc;
        auto frames = root.FindMember("frames");
        ASSERT_NE(frames, root.MemberEnd());
        ASSERT_TRUE(frames->value.IsObject());
        for (const auto& frame : frames->value.GetObject()) {
            const std::string name = frame.name.GetString();
            SCOPED_TRACE(name);
            ASSERT_TRUE(frame.value.IsObject());
            auto file = frame.value.FindMember("file");
            ASSERT_NE(file, frame.value.MemberEnd());
            ASSERT_TRUE(file->value.IsString());
            EXPECT_EQ(file->value.GetString(), name);
            ++sheetsPerFrame[name];
        }
    }
    for (const std::string& name : catalogueFrames()) EXPECT_EQ(sheetsPerFrame[name], 1) << name;
    for (const Picture& p : drawnPictures()) {
        if (sheetsPerFrame.count(p.name)) { EXPECT_TRUE(fs::exists(res(p.name))) << p.name; }
    }
}

struct WavInfo {
    bool ok = false;
    uint16_t format = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t bits = 0;
    uint32_t dataBytes = 0;
};

uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Walks the RIFF chunks; a chunk running past the end makes it not ok.
WavInfo readWav(const std::vector<uint8_t>& b) {
    WavInfo info;
    if (!startsWith(b, "RIFF", 4) || b.size() < 12 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return info;
    bool fmt = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = le32(&b[at + 4]);
        if (at + 8 + size > b.size()) return info;
        if (std::memcmp(&b[at], "fmt ", 4) == 0 && size >= 16) {
            info.format = le16(&b[at + 8]);
            info.channels = le16(&b[at + 10]);
            info.rate = le32(&b[at + 12]);
            info.bits = le16(&b[at + 22]);
            fmt = true;
        } else if (std::memcmp(&b[at], "data", 4) == 0) {
            info.dataBytes = size;
        }
        at += 8 + size + (size & 1);
    }
    info.ok = fmt && info.dataBytes > 0;
    return info;
}

// The mixer tells formats apart by content: every effect and both music
// files must be complete PCM WAV data of a sensible length (a truncated or
// empty file would be silent or refused).
TEST(ShippedAssets, SoundsAreCompleteWavFiles) {
    const std::vector<std::string> effects = {
        // clang-format off
        "balloonExplode", "blockExplode", "bomb",        "booster",      "buttonClick",    "coin",
        "disco",          "discoX",       "doubleBomb",  "doubleDisco",  "doubleRocket",   "rocketBomb",
        "levelClear",     "levelFail",    "levelGoal",   "levelUp",      "rocket",         "specialItemCreate",
        "star",           "goal",         "plimbo",      "wrongClick",   "bubbleX",        "barrelX",
        "billboardX",     "birdX",        "birdBorn",    "canX",         "clrballoonX",    "crateX",
        "clrsodaX",       "diamondX",     "eggX",        "eggChange",    "giantpinataX",   "giftX",
        "hanoiX",         "honeyX",       "jellyX",      "jellySpread",  "bulbX",          "metalcrateX",
        "moleX",          "penguinX",     "pinataX",     "potionX",      "potionChange",   "sodaX",
        "watermelonX",    "bonusStart",   "bonusEnd"};
    // clang-format on
    ASSERT_EQ(effects.size(), 51u);
    struct Sound {
        std::string name;
        double minSeconds, maxSeconds;
    };
    std::vector<Sound> sounds;
    for (const std::string& e : effects) sounds.push_back({"sound/" + e + ".wav", 0.02, 3.0});
    sounds.push_back({"sound/mainbg.mp3", 4.0, 60.0});
    sounds.push_back({"sound/gamebg1.mp3", 4.0, 60.0});
    for (const Sound& s : sounds) {
        SCOPED_TRACE(s.name);
        const WavInfo wav = readWav(readFile(res(s.name)));
        ASSERT_TRUE(wav.ok);
        EXPECT_EQ(wav.format, 1);  // PCM
        ASSERT_GT(wav.channels, 0);
        ASSERT_GT(wav.bits, 0);
        ASSERT_GT(wav.rate, 0u);
        const double seconds = static_cast<double>(wav.dataBytes) / (wav.rate * wav.channels * (wav.bits / 8));
        EXPECT_GE(seconds, s.minSeconds);
        EXPECT_LE(seconds, s.maxSeconds);
    }
}

}  // namespace
