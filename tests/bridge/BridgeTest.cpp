// The host seam: what the game asks of the host, and how a host's report of
// a watched video reaches the game. Reports come from threads of their own
// and through the input seam, as a phone's would; the game thread decides
// at its next frame whether an offer waits for them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Director.h"
#include "engine/core/InputDispatcher.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/ui/Button.h"
#include "game/bridge/AdsControl.h"
#include "game/bridge/DesktopHost.h"
#include "game/bridge/OrvBridge.h"
#include "game/bridge/RewardOffer.h"
#include "game/level/Level.h"
#include "game/play/PlaySession.h"
#include "game/services/GameServices.h"
#include "tests/platform/TempDir.h"

namespace {

struct RecordingHost : IHost {
    std::vector<std::string>* calls;
    bool ready = true;
    explicit RecordingHost(std::vector<std::string>* log) : calls(log) {}
    void sendLevelLog(int level, int kind) override {
        calls->push_back("level " + std::to_string(level) + " " + std::to_string(kind));
    }
    bool hasRewardVideoAds() override { return ready; }
    void showRewardVideoAds(int kind) override { calls->push_back("video " + std::to_string(kind)); }
    void delayShowInterstitial(float delay, int kind) override {
        calls->push_back("interstitial " + std::to_string(delay).substr(0, 4) + " " + std::to_string(kind));
    }
    void rateApp() override { calls->push_back("rate"); }
    void showPopWindow() override { calls->push_back("popup"); }
};

struct TraceSink : IGameEventSink {
    std::vector<GameEvent> events;
    void onGameEvent(const GameEvent& e) override { events.push_back(e); }
};

class BridgeTest : public testing::Test {
protected:
    void SetUp() override {
        scope.emplace(services);
        app.emplace();
        engine::Director::getInstance().runWithScene(engine::Scene::create());
        auto recording = std::make_unique<RecordingHost>(&calls);
        host = recording.get();
        services.setHost(std::move(recording));
        OrvBridge::listenForHostReports();
        engine::setLogSink([this](std::string_view line) { logs.emplace_back(line); });
    }
    void TearDown() override {
        engine::setLogSink(nullptr);
        engine::Director::getInstance().getInputDispatcher().setHostReportHandler(nullptr);
        app.reset();
        engine::Director::getInstance().reset();
        scope.reset();
    }

    // A report from a thread of the host's own, to this game's queue.
    void reportFromHostThread(const std::string& payload, const std::string& name = OrvBridge::kRewardReport) {
        engine::MainThreadQueue* queue = &engine::MainThreadQueue::getInstance();
        std::thread([=] { engine::InputDispatcher::postHostReport(*queue, name, payload); }).join();
    }

    GameServices services;
    std::optional<GameServices::Scope> scope;
    std::optional<engine::HeadlessApp> app;
    std::vector<std::string> calls;
    std::vector<std::string> logs;
    RecordingHost* host = nullptr;
};

// Every operation reaches the host with its arguments and leaves a trace
// line; no host at all answers "no video" and does nothing.
TEST_F(BridgeTest, OperationsReachTheHostAndTheTrace) {
    TraceSink sink;
    services.events().addSink(&sink);
    OrvBridge::sendUMEvent(12, OrvBridge::LevelFail);
    EXPECT_TRUE(OrvBridge::hasRewardVideoAds());
    OrvBridge::showRewardVideoAds(2);
    AdsControl::delayFullAds(0.75f, 1);
    OrvBridge::rateApp();
    OrvBridge::showPopWindow();
    services.events().removeSink(&sink);
    EXPECT_EQ(calls, (std::vector<std::string>{"level 12 2", "video 2", "interstitial 0.75 1", "rate", "popup"}));
    ASSERT_EQ(sink.events.size(), 6u);
    for (const GameEvent& e : sink.events) EXPECT_EQ(e.type, "host");
    EXPECT_EQ(std::get<std::string>(sink.events[0].fields[0].value), "sendLevelLog");

    services.setHost(nullptr);
    EXPECT_FALSE(OrvBridge::hasRewardVideoAds());
    OrvBridge::sendUMEvent(1, 0);
    EXPECT_EQ(calls.size(), 5u);
}

// The heart of the rewarded video: a report pays the shown offer once, on
// the game thread at its next frame, and nothing else ever pays.
TEST_F(BridgeTest, WatchedVideoPaysTheShownOfferOnce) {
    int rewards = 0;
    auto offer = std::make_unique<RewardOffer>(OrvBridge::kRewardExtraMoves, [&] { ++rewards; });
    reportFromHostThread("2");  // before the player chose to watch
    app->step();
    EXPECT_EQ(rewards, 0);

    offer->show();
    EXPECT_EQ(calls.back(), "video 2");
    reportFromHostThread("2");
    EXPECT_EQ(rewards, 0) << "paid on the host's thread";
    app->step();
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(offer->isAwaitingReport());
    reportFromHostThread("2");  // doubled
    app->step();
    EXPECT_EQ(rewards, 1);

    offer->show();
    reportFromHostThread("5");    // another kind
    reportFromHostThread("two");  // not a number
    reportFromHostThread("2", "somethingElse");
    app->step();
    EXPECT_EQ(rewards, 1);
    offer.reset();  // the dialog closed
    reportFromHostThread("2");
    app->step();
    EXPECT_EQ(rewards, 1);
    bool toldBad = false;
    for (const std::string& l : logs) toldBad = toldBad || l.find("bad kind \"two\"") != std::string::npos;
    EXPECT_TRUE(toldBad);
}

// A report that arrives after the level went (its services and queue are
// gone) must not reach anything.
TEST_F(BridgeTest, ReportAfterTearDownReachesNothing) {
    int rewards = 0;
    {
        RewardOffer offer(2, [&] { ++rewards; });
        offer.show();
    }
    reportFromHostThread("2");
    app->step(2);
    EXPECT_EQ(rewards, 0);
}

// A level tells the host it started, and then that it was cleared or lost.
TEST_F(BridgeTest, LevelStartClearAndFailAreLogged) {
    plimbo_test::TempDir dir;
    struct Case {
        const char* cells;
        int moves, blue;
        const char* end;
    };
    for (const Case& c :
         {Case{"3,3,3,1,1,1,2,2,2", 5, 3, "level 0 1"}, Case{"1,1,2,1,1,2,2,2,3", 1, 30, "level 0 2"}}) {
        std::string json = R"({"_Name":"T","_Width":3,"_Height":3,"_MoveCount":)" + std::to_string(c.moves) +
                           R"(,"_GoalList":[{"_Name":"bluecubegoal","_Count":)" + std::to_string(c.blue) +
                           R"(}],"_CellList":[)";
        const std::string cells = c.cells;
        for (size_t at = 0; at < cells.size(); at += 2)
            json += (at ? "," : "") + std::string(R"({"_TiledObject":{"_Id":)") + cells[at] +
                    R"(,"_Ratio":0,"_Properties":[]},"_BubbleCount":0})";
        json += R"(],"_GroupList":[{"_Name":"g","_Ratio":100,"_UseForDrop":1,"_Items":[{"_Id":1,"_Ratio":1}]}],)"
                R"("_Stars":[10,20,30]})";
        const std::string path = (std::filesystem::path(dir.path()) / "level.json").string();
        std::ofstream(path) << json;
        calls.clear();
        std::string error;
        auto session = PlaySession::Start(LevelSource::File(path), 1, error);
        ASSERT_TRUE(session) << error;
        session->StepUntilQuiet();
        EXPECT_TRUE(session->TapCell(0, 2)) << c.end;  // the top row, counted from the bottom
        session->StepUntilQuiet();
        session->Step(120);
        EXPECT_EQ(calls, (std::vector<std::string>{"level 0 0", c.end})) << c.end;
    }
}

// --- the desktop host ---------------------------------------------------------

class DesktopHostTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        engine::FileUtils::getInstance().addSearchPath(PLIMBO_RES_DIR);
        auto made = std::make_unique<DesktopHost>((std::filesystem::path(dir.path()) / "analytics.jsonl").string());
        desktop = made.get();
        services.setHost(std::move(made));
    }
    void TearDown() override {
        services.setHost(nullptr);
        BridgeTest::TearDown();
    }
    plimbo_test::TempDir dir;
    DesktopHost* desktop = nullptr;
};

// Level events become JSON lines in the data folder, one a call, appended.
TEST_F(DesktopHostTest, LevelEventsAreAppendedAsJsonLines) {
    OrvBridge::sendUMEvent(3, 0);
    OrvBridge::sendUMEvent(3, 1);
    std::ifstream in(std::filesystem::path(dir.path()) / "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{R"({"event":"level","level":3,"kind":0,"time":0})",
                                               R"({"event":"level","level":3,"kind":1,"time":0})"}));
}

// The stand-in video counts down over the game and swallows taps; watched
// to the end it pays through a host thread; closed early it pays nothing.
TEST_F(DesktopHostTest, VideoOverlayCountsDownAndPaysWhenWatched) {
    int rewards = 0;
    RewardOffer offer(2, [&] { ++rewards; });
    EXPECT_TRUE(OrvBridge::hasRewardVideoAds());
    offer.show();
    ASSERT_NE(desktop->getOverlay(), nullptr);
    EXPECT_EQ(desktop->getOverlay()->getParent(), engine::Director::getInstance().getRunningScene());
    app->advance(2.5f);
    EXPECT_EQ(rewards, 0);
    app->advance(3.f);
    EXPECT_EQ(desktop->getOverlay(), nullptr);
    desktop->waitForReports();  // the host's thread has posted
    app->step();                // and a frame of the game thread took it
    EXPECT_EQ(rewards, 1);

    offer.show();
    ASSERT_NE(desktop->getOverlay(), nullptr);
    auto* close =
        dynamic_cast<engine::Button*>(desktop->getOverlay()->getChildByName("panel")->getChildren().back().get());
    ASSERT_NE(close, nullptr);
    const engine::Vec2 at =
        close->convertToWorldSpace({close->getContentSize().width / 2, close->getContentSize().height / 2});
    app->step();
    app->tap(at);
    EXPECT_EQ(desktop->getOverlay(), nullptr);
    app->advance(6.f);
    EXPECT_EQ(rewards, 1);
}

// The interstitial comes after its delay and goes by itself (or a tap).
TEST_F(DesktopHostTest, InterstitialAppearsAfterItsDelayAndGoes) {
    AdsControl::delayFullAds(0.5f, 0);
    EXPECT_EQ(desktop->getOverlay(), nullptr);
    app->advance(0.6f);
    ASSERT_NE(desktop->getOverlay(), nullptr);
    app->advance(DesktopHost::kInterstitialSeconds + 0.1f);
    EXPECT_EQ(desktop->getOverlay(), nullptr);
}

}  // namespace
