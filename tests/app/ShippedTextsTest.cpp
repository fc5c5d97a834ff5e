// The two shipped text files against what uses them: every key named by
// code or by a shipped layout is in both files, neither file holds a key
// nothing uses, and every Chinese character draws as a real glyph (a font
// without it would draw the same empty box for all of them).
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/services/GameServices.h"
#include "game/services/Localization.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void collectTextKeys(const rapidjson::Value& v, std::set<std::string>& keys) {
    if (v.IsObject()) {
        for (auto m = v.MemberBegin(); m != v.MemberEnd(); ++m) {
            if (std::string(m->name.GetString()) == "textKey" && m->value.IsString()) keys.insert(m->value.GetString());
            collectTextKeys(m->value, keys);
        }
    } else if (v.IsArray()) {
        for (const auto& item : v.GetArray()) collectTextKeys(item, keys);
    }
}

// Keys code asks for (Localization::getInstance().getString("Key"),
// services.texts().getString("Key"), or through a `texts` reference) and
// keys shipped layouts name.
std::set<std::string> usedKeys() {
    std::set<std::string> keys;
    const std::regex call(R"((?:Localization::getInstance\(\)|\btexts(?:\(\))?)\s*\.\s*getString\(\s*"([^"]+)\")");
    for (const char* folder : {"game", "app"})
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(PLIMBO_SOURCE_DIR) / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string code = readFile(entry.path());
            for (std::sregex_iterator m(code.begin(), code.end(), call), end; m != end; ++m) keys.insert((*m)[1]);
        }
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(PLIMBO_SOURCE_DIR) / "assets/res")) {
        if (entry.path().extension() != ".csb") continue;
        rapidjson::Document doc;
        doc.Parse(readFile(entry.path()).c_str());
        EXPECT_FALSE(doc.HasParseError()) << entry.path();
        if (!doc.HasParseError()) collectTextKeys(doc, keys);
    }
    return keys;
}

// One string per UTF-8 character.
std::vector<std::string> characterSplit(const std::string& text) {
    std::vector<std::string> out;
    for (unsigned char byte : text) {
        if ((byte & 0xC0) != 0x80 || out.empty()) out.emplace_back();
        out.back() += static_cast<char>(byte);
    }
    return out;
}

std::set<std::string> keysOf(int language, std::function<void(Localization&)> also = {}) {
    GameServices services;
    GameServices::Scope scope(services);
    Localization texts(services.settings());
    std::set<std::string> keys;
    for (const std::string& key : texts.getKeys()) keys.insert(key);  // English, loaded at start
    if (language == 1) {
        Localization chinese(services.settings());
        chinese.parseTextData(readFile(fs::path(PLIMBO_RES_DIR) / Localization::getTextFile(1)));
        keys.clear();
        for (const std::string& key : chinese.getKeys()) keys.insert(key);
        if (also) also(chinese);
    } else if (also) {
        also(texts);
    }
    return keys;
}

class ShippedTextsTest : public testing::Test {
protected:
    void SetUp() override {
        saved = engine::FileUtils::getInstance().getSearchPaths();
        engine::FileUtils::getInstance().setSearchPaths({PLIMBO_RES_DIR});
    }
    void TearDown() override {
        engine::FileUtils::getInstance().setSearchPaths(saved);
        engine::Director::getInstance().reset();
    }
    std::vector<std::string> saved;
};

// A key a screen asks for but a file lacks shows an empty text in that
// language; a key nothing asks for is a stale translation.
TEST_F(ShippedTextsTest, BothFilesHoldExactlyTheKeysInUse) {
    const std::set<std::string> used = usedKeys();
    ASSERT_FALSE(used.empty());
    for (int language : {0, 1}) {
        SCOPED_TRACE(Localization::getTextFile(language));
        const std::set<std::string> held = keysOf(language, [&](Localization& texts) {
            for (const std::string& key : used) EXPECT_FALSE(texts.getString(key).empty()) << "empty text: " << key;
        });
        for (const std::string& key : used) EXPECT_TRUE(held.count(key)) << "missing key: " << key;
        for (const std::string& key : held) EXPECT_TRUE(used.count(key)) << "key nothing uses: " << key;
    }
}

// Each Chinese character of the file drawn alone: it must leave ink, and no
// two different characters may draw the same pixels (boxes all look alike).
TEST_F(ShippedTextsTest, EveryChineseCharacterDrawsAsAGlyph) {
    std::set<std::string> characters;
    keysOf(1, [&](Localization& texts) {
        for (const std::string& key : texts.getKeys())
            for (const std::string& c : characterSplit(texts.getString(key)))
                if (engine::containsCjk(c)) characters.insert(c);
    });
    ASSERT_GT(characters.size(), 10u);

    std::map<std::string, std::string> drawnBy;  // pixels -> character
    for (const std::string& c : characters) {
        engine::HeadlessApp app(engine::Size{64, 64});
        auto scene = engine::Scene::create();
        auto text = engine::Text::create(c, "", 40.f);
        text->setPosition({32, 32});
        scene->addChild(text);
        engine::Director::getInstance().runWithScene(scene);
        app.step();
        engine::OffscreenRenderer image(64, 64);
        ASSERT_TRUE(image.isValid());
        image.renderDirector(engine::Director::getInstance());
        std::string pixels;
        int ink = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const engine::Color4 p = image.pixelAt(x, y);
                const bool lit = p.r > 128;
                ink += lit ? 1 : 0;
                pixels += lit ? '#' : '.';
            }
        EXPECT_GT(ink, 20) << c << " left no ink";
        auto [where, fresh] = drawnBy.emplace(pixels, c);
        EXPECT_TRUE(fresh) << c << " draws the same as " << where->second << " (a missing glyph)";
    }
}

}  // namespace
