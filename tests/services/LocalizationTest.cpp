// Texts in two languages: the file format, the stored choice, the switch
// and who hears of it. Each test runs on its own services with texts in a
// private folder, so the shipped files never decide a result here.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/NodePath.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/GameServices.h"
#include "game/services/ILocalized.h"
#include "game/services/Localization.h"
#include "game/ui/LocalizedNode.h"
#include "tests/engine/EngineFixture.h"

namespace {

class LocalizationTest : public enginetest::EngineFixture {
protected:
    LocalizationTest() : EngineFixture("plimbo_texts_") {}

    void SetUp() override {
        EngineFixture::SetUp();
        engine::LayoutLoader::clearCache();
        writeText("texts/English.txt", "Play = Play\nQuit = Quit\nOnlyEnglish = Hello\n");
        writeText("texts/Chinese.txt", "Play = 开始\nQuit = 退出\n");
        scope = std::make_unique<GameServices::Scope>(services);
    }

    void TearDown() override {
        scope.reset();
        engine::LayoutLoader::clearCache();
        EngineFixture::TearDown();
    }

    Localization& texts() { return services.texts(); }

    GameServices services;
    std::unique_ptr<GameServices::Scope> scope;
};

struct Recorder : ILocalized {
    Recorder(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void onLanguageChanged() override { log.push_back(name); }
    using ILocalized::stopListening;
    std::vector<std::string>& log;
    std::string name;
};

// The format's corners: blanks around "=", trailing blanks kept, comments
// with "=", lines without "=", Windows line ends, a later key winning, an
// editor's byte-order mark.
TEST_F(LocalizationTest, ParsesTheTextFormat) {
    struct Case {
        const char* text;
        const char* key;
        const char* value;
    };
    for (const Case& c :
         {Case{"  Key  =  value \n", "  Key", "value "}, Case{"A\t= b\n", "A", "b"},
          Case{"// C = comment\n", "// C", ""}, Case{"no equals here\n", "no equals here", ""},
          Case{"W = windows\r\nX = next\r\n", "W", "windows"}, Case{"W = windows\r\nX = next\r\n", "X", "next"},
          Case{"D = 1\nD = 2\n", "D", "2"}, Case{"E = a = b\n", "E", "a = b"},
          Case{"\xEF\xBB\xBF"
               "F = bom",
               "F", "bom"},
          Case{"G =\n", "G", ""}}) {
        GameServices fresh;
        GameServices::Scope s(fresh);
        Localization& t = fresh.texts();
        t.parseTextData(c.text);
        EXPECT_EQ(t.getString(c.key), c.value) << '"' << c.text << "\" key \"" << c.key << '"';
    }
}

// The stored index decides the language at start; anything outside 0..1
// (a damaged or future setting) is English.
TEST_F(LocalizationTest, StartsInTheStoredLanguage) {
    struct Case {
        int stored;
        engine::LanguageType language;
        const char* play;
    };
    for (const Case& c :
         {Case{0, engine::LanguageType::English, "Play"}, Case{1, engine::LanguageType::Chinese, "开始"},
          Case{5, engine::LanguageType::English, "Play"}, Case{-1, engine::LanguageType::English, "Play"}}) {
        GameServices fresh;
        GameServices::Scope s(fresh);
        fresh.settings().setInt(Localization::kLanguageKey, c.stored);
        EXPECT_EQ(fresh.texts().getLanguage(), c.language) << c.stored;
        EXPECT_EQ(fresh.texts().getString("Play"), c.play) << c.stored;
    }
}

// Switching loads the other file over the entries (keys it lacks keep the
// earlier text), stores the choice and tells listeners in order; a text
// read before the switch stays a valid string afterwards.
TEST_F(LocalizationTest, SwitchReplacesTextsStoresTheChoiceAndTellsListenersInOrder) {
    std::vector<std::string> heard;
    Recorder first(heard, "first"), second(heard, "second");
    texts().registerLocalized(&first);
    texts().registerLocalized(&second);
    texts().registerLocalized(&first);  // twice is once
    texts().registerLocalized(nullptr);
    const std::string& play = texts().getString("Play");
    const std::string& hello = texts().getString("OnlyEnglish");

    EXPECT_TRUE(texts().changeLanguage(engine::LanguageType::Chinese));
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(play, "开始");
    EXPECT_EQ(hello, "Hello");
    EXPECT_EQ(services.settings().getInt(Localization::kLanguageKey, -1), 1);

    EXPECT_FALSE(texts().changeLanguage(1));
    EXPECT_FALSE(texts().changeLanguage(7));
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_TRUE(texts().changeLanguage(0));
    EXPECT_EQ(play, "Play");
}

// A listener destroyed, or one that stops listening while being told, is
// never called afterwards (a closed dialog must not be redrawn).
TEST_F(LocalizationTest, ListenersThatLeaveAreNotCalled) {
    std::vector<std::string> heard;
    Recorder stays(heard, "stays");
    auto gone = std::make_unique<Recorder>(heard, "gone");
    struct Quitter : ILocalized {
        Recorder* next = nullptr;
        void onLanguageChanged() override { next->stopListening(); }
    } quitter;
    Recorder after(heard, "after");
    quitter.next = &after;
    texts().registerLocalized(gone.get());
    texts().registerLocalized(&quitter);
    texts().registerLocalized(&after);
    texts().registerLocalized(&stays);
    gone.reset();
    texts().changeLanguage(1);
    EXPECT_EQ(heard, std::vector<std::string>{"stays"});
}

// A listener that outlives the texts (services torn down first) must not
// reach into freed memory when it goes.
TEST_F(LocalizationTest, ListenerOutlivingTheTextsIsSafe) {
    std::vector<std::string> heard;
    Recorder late(heard, "late");
    {
        GameServices brief;
        brief.texts().registerLocalized(&late);
    }
    late.stopListening();
    EXPECT_TRUE(heard.empty());
}

// Missing keys read as empty; a missing language file keeps what was
// loaded and says which file is missing.
TEST_F(LocalizationTest, MissingKeysAndFiles) {
    EXPECT_EQ(texts().getString("Nope"), "");
    std::filesystem::remove(dir / "texts/Chinese.txt");
    EXPECT_TRUE(texts().changeLanguage(1));
    EXPECT_EQ(texts().getString("Play"), "Play");
    bool said = false;
    for (const std::string& l : logs) said = said || l.find("missing texts: texts/Chinese.txt") != std::string::npos;
    EXPECT_TRUE(said);
}

// Keyed widgets of a layout take their texts when the screen enters, and
// again at once when the language changes; unkeyed ones keep theirs.
TEST_F(LocalizationTest, ScreensFollowTheLanguage) {
    writeText("dlg.csb", R"({"root": {"children": [
        {"kind": "Text", "name": "title", "textKey": "Quit"},
        {"kind": "Button", "name": "ok", "textKey": "Play"},
        {"kind": "Text", "name": "fixed", "text": "Plimbo"}]}})");
    engine::Director::getInstance().reset();
    auto scene = engine::Scene::create();
    auto root = LocalizedNode::create();
    engine::Ptr<engine::Node> dialog = engine::LayoutLoader::load("dlg.csb").root;
    ASSERT_TRUE(dialog);
    root->addChild(dialog);
    scene->addChild(root);
    engine::Director::getInstance().runWithScene(scene);
    engine::Director::getInstance().mainLoopStep(1.f / 60);

    auto* title = engine::findNodeByPath<engine::Text>(dialog.get(), "title");
    auto* ok = engine::findNodeByPath<engine::Button>(dialog.get(), "ok");
    EXPECT_EQ(title->getString(), "Quit");
    EXPECT_EQ(ok->getTitleText(), "Play");
    texts().changeLanguage(1);
    EXPECT_EQ(title->getString(), "退出");
    EXPECT_EQ(ok->getTitleText(), "开始");
    EXPECT_EQ(engine::findNodeByPath<engine::Text>(dialog.get(), "fixed")->getString(), "Plimbo");

    root->removeFromParent();  // off stage: no longer told
    texts().changeLanguage(0);
    EXPECT_EQ(title->getString(), "退出");
}

}  // namespace

namespace {

// The window program moves the services onto the player's store after the
// texts were first used: the stored choice then decides, and screens hear.
TEST_F(LocalizationTest, AnotherStoreBringsItsLanguage) {
    std::vector<std::string> heard;
    Recorder screen(heard, "screen");
    texts().registerLocalized(&screen);
    engine::SettingsStore player;
    player.setInt(Localization::kLanguageKey, 1);
    services.useSettings(player);
    EXPECT_EQ(texts().getLanguage(), engine::LanguageType::Chinese);
    EXPECT_EQ(texts().getString("Play"), "开始");
    EXPECT_EQ(heard, std::vector<std::string>{"screen"});
    texts().changeLanguage(0);
    EXPECT_EQ(player.getInt(Localization::kLanguageKey, -1), 0);
}

}  // namespace
