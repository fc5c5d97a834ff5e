#pragma once
// The host of the desktop program. Level events are appended as JSON lines
// to "analytics.jsonl" in the data folder. A video is always ready: it is
// a short overlay counting down that the player can watch to the end or
// close; a watched one is reported from a thread of the host's own, as a
// phone's ad service would, so the game takes it only through the input
// seam. An interstitial is a brief overlay the player can dismiss. Rating
// and the promotion window have nothing to open here and are logged.
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Node.h"
#include "game/services/IHost.h"

namespace engine {
class MainThreadQueue;
}

class DesktopHost : public IHost {
public:
    static constexpr int kVideoSeconds = 5;
    static constexpr float kInterstitialSeconds = 3.f;

    // `analyticsFile` empty: no analytics written.
    explicit DesktopHost(std::string analyticsFile);
    ~DesktopHost() override;

    void sendLevelLog(int level, int kind) override;
    bool hasRewardVideoAds() override { return true; }
    void showRewardVideoAds(int kind) override;
    void delayShowInterstitial(float delaySeconds, int kind) override;
    void rateApp() override;
    void showPopWindow() override;

    // Waits until the host's thread has handed over its last report (tests).
    void waitForReports();
    // The overlay on screen (tests), or null.
    engine::Node* getOverlay() const { return overlay_.get(); }

    static std::string DefaultAnalyticsFile();

private:
    void closeOverlay();
    void reportWatched(int kind);

    std::string analyticsFile_;
    engine::Ptr<engine::Node> overlay_;
    engine::MainThreadQueue* gameQueue_ = nullptr;
    std::thread reporter_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // for delayed calls
};
