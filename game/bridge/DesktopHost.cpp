/*
 * Plays the part of a phone's ad, analytics and store services on the desktop. At most one
 * overlay, a rewarded video or an interstitial, is held in overlay_; makeOverlay builds it,
 * actions running on the overlay itself time it, and closeOverlay takes it down. A video watched
 * to its end starts a thread that posts the report to the game's queue, while one closed early
 * posts nothing. The timed actions and the close button capture the host, so its destructor has to
 * close the overlay.
 */
#include "game/bridge/DesktopHost.h"

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/InputDispatcher.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/ui/Button.h"
#include "engine/ui/ModalInput.h"
#include "engine/ui/Text.h"
#include "game/bridge/OrvBridge.h"
#include "game/services/GameServices.h"
#include "game/services/Localization.h"

namespace {

constexpr int kOverlayZ = 100000;  // above every screen and dialog
constexpr const char* kFont = "fonts/DejaVuSans-Bold.ttf";

engine::Ptr<engine::Text> label(const std::string& text, float size, engine::Vec2 at, engine::Color4 colour) {
    auto t = engine::Text::create(text, kFont, size);
    t->setTextColor(colour);
    t->setPosition(at);
    return t;
}

// A dimmed screen with the game's panel in the middle, swallowing every
// touch and key so nothing behind it reacts.
engine::Ptr<engine::Node> makeOverlay(const std::string& title) {
    const engine::Size win = engine::Director::getInstance().getWinSize();
    auto overlay = engine::LayerColor::create({10, 12, 40, 190}, win.width, win.height);
    auto panel = engine::Sprite::create("image/demo/panel.png");
    // The callers look the panel up again by this name to add their own text and button, placed in
    // the panel's coordinates.
    panel->setName("panel");
    panel->setPosition({win.width / 2, win.height / 2});
    overlay->addChild(panel);
    const engine::Size p = panel->getContentSize();
    panel->addChild(label(title, 40, {p.width / 2, p.height - 70}, {96, 56, 170, 255}));
    engine::ModalInput::attach(*overlay);
    return overlay;
}

// Every overlay closes the same way: a button at the foot of its panel.
void addCloseButton(engine::Node& panel, std::function<void()> close) {
    auto button = engine::Button::create("image/demo/button.png", "image/demo/button_down.png");
    button->setTitleFontName(kFont);
    button->setTitleFontSize(48);
    button->setTitleColor({255, 255, 255, 255});
    button->setTitleText(Localization::getInstance().getString("BtnClose"));
    button->setScale(0.6f);
    button->setPosition({panel.getContentSize().width / 2, 60});
    button->addClickEventListener([close = std::move(close)](engine::Widget*) { close(); });
    panel.addChild(button);
}

}  // namespace

DesktopHost::DesktopHost(std::string analyticsFile) : analyticsFile_(std::move(analyticsFile)) {}

DesktopHost::~DesktopHost() {
    // Destroying a std::thread that is still joinable ends the program, so the last report is
    // waited for. The queue it posts to must therefore outlive the host.
    if (reporter_.joinable()) reporter_.join();
    closeOverlay();
}

std::string DesktopHost::DefaultAnalyticsFile() {
    return (std::filesystem::path(engine::FileUtils::getInstance().getWritablePath()) / "analytics.jsonl").string();
}

// Appends one JSON object per line; level 12 with kind 1 starts as
// {"event":"level","level":12,"kind":1 and ends with the game clock's time.
void DesktopHost::sendLevelLog(int level, int kind) {
    if (analyticsFile_.empty()) return;
    std::error_code ignored;
    // With an error code the call reports failure instead of throwing. A folder that could not be
    // made then shows up as a failed write below.
    std::filesystem::create_directories(std::filesystem::path(analyticsFile_).parent_path(), ignored);
    std::ofstream out(analyticsFile_, std::ios::app);
    out << R"({"event":"level","level":)" << level << R"(,"kind":)" << kind << R"(,"time":)"
        << GameServices::current().clock().now() << "}\n";
    // Flushing here brings a write error out while it can still be logged; a file that never
    // opened fails the same test.
    if (!out.flush()) engine::logOnce("analytics file", "host: cannot write " + analyticsFile_);
}

void DesktopHost::showRewardVideoAds(int kind) {
    // A new request replaces whatever overlay is up. A video cut off this way loses its actions
    // and so never reports.
    closeOverlay();
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (!scene) return;
    Localization& texts = Localization::getInstance();
    overlay_ = makeOverlay(texts.getString("HostVideoTitle"));
    // Fetched on the calling thread and kept for reportWatched, so the reporter thread is handed
    // the game's queue and need not look one up itself.
    gameQueue_ = &engine::MainThreadQueue::getInstance();
    engine::Node* panel = overlay_->getChildByName("panel");
    const engine::Size p = panel->getContentSize();
    auto countdown = label(std::to_string(kVideoSeconds), 72, {p.width / 2, p.height / 2 + 10}, {226, 106, 24, 255});
    panel->addChild(countdown);
    addCloseButton(*panel, [this] { closeOverlay(); });

    // One tick a second; the last one reports the video watched.
    engine::Text* shown = countdown.get();
    // The raw pointer is enough because the text is a child of the panel, and the action that uses
    // it runs on the overlay holding them both.
    auto tick = engine::Sequence::create({engine::DelayTime::create(1.f), engine::CallFunc::create([shown] {
                                              shown->setString(std::to_string(std::stoi(shown->getString()) - 1));
                                          })});
    // With kVideoSeconds at 5 the tick runs four times, taking the number from 5 to 1. The
    // separate last second leaves the 1 on screen, and the report goes out after five seconds in
    // all, without a 0 being shown.
    overlay_->runAction(
        engine::Sequence::create({engine::Repeat::create(tick, kVideoSeconds - 1), engine::DelayTime::create(1.f),
                                  engine::CallFunc::create([this, kind] {
                                      // The report comes before the closing, since closeOverlay
                                      // stops the very sequence this call belongs to.
                                      reportWatched(kind);
                                      closeOverlay();
                                  })}));
    scene->addChild(overlay_, kOverlayZ);
}

void DesktopHost::waitForReports() {
    if (reporter_.joinable()) reporter_.join();
}

void DesktopHost::reportWatched(int kind) {
    // Assigning to a std::thread that is still joinable ends the program, so an earlier report is
    // finished first. The wait is short, as the thread only posts one message.
    if (reporter_.joinable()) reporter_.join();
    engine::MainThreadQueue* queue = gameQueue_;
    // The thread gets copies of the queue pointer and the kind and never touches the host's own
    // fields, so they need no lock.
    reporter_ = std::thread([queue, kind] {
        engine::InputDispatcher::postHostReport(*queue, OrvBridge::kRewardReport, std::to_string(kind));
    });
}

void DesktopHost::delayShowInterstitial(float delaySeconds, int kind) {
    (void)kind;
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (!scene) return;
    // The wait runs on the scene, not on an overlay, so closeOverlay does not cancel it and it can
    // outlast the host. That is why the callback tests the weak pointer before it reads any
    // member. An overlay already showing wins, and the interstitial is dropped, not queued.
    scene->runAction(engine::Sequence::create(
        {engine::DelayTime::create(std::max(0.f, delaySeconds)),
         engine::CallFunc::create([this, scene, alive = std::weak_ptr<int>(alive_)] {
             // The host may be gone (the game torn down) or the screen changed.
             if (alive.expired() || engine::Director::getInstance().getRunningScene() != scene || overlay_) return;
             Localization& texts = Localization::getInstance();
             overlay_ = makeOverlay(texts.getString("HostAdTitle"));
             engine::Node* panel = overlay_->getChildByName("panel");
             const engine::Size p = panel->getContentSize();
             panel->addChild(
                 label(texts.getString("HostAdText"), 30, {p.width / 2, p.height / 2 + 10}, {120, 110, 150, 255}));
             addCloseButton(*panel, [this] { closeOverlay(); });
             // The timer and the close button lead to the same call; whichever comes first stops
             // the other by taking the overlay down.
             overlay_->runAction(engine::Sequence::create({engine::DelayTime::create(kInterstitialSeconds),
                                                           engine::CallFunc::create([this] { closeOverlay(); })}));
             scene->addChild(overlay_, kOverlayZ);
         })}));
}

void DesktopHost::rateApp() { engine::logLine("host: the store's rating page would open here"); }

void DesktopHost::showPopWindow() { engine::logLine("host: the promotion window would open here"); }

void DesktopHost::closeOverlay() {
    if (!overlay_) return;
    // This is often called from an action or a button of the overlay itself. The local pointer
    // keeps the node alive until the function ends, while overlay_ is already empty, so a repeated
    // call returns at once.
    engine::Ptr<engine::Node> going = std::move(overlay_);
    overlay_ = nullptr;
    going->stopAllActions();
    going->removeFromParent();
}
