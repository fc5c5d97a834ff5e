#pragma once
// The game's only way to the application around it: analytics, rewarded
// videos, interstitials, the store's rating page and the promotion window.
// Each operation forwards to the host of the running game (a host without
// the feature makes it inert, a missing video answers false) and leaves a
// "host" line in the event trace. The host's report of a watched video
// comes back through the input seam, on the game thread, to
// rewardedVideoOnRedward.
#include <string>

class OrvBridge {
public:
    static constexpr const char* kRewardReport = "rewardedVideo";
    static constexpr int kRewardExtraMoves = 2;
    enum LevelEvent { LevelStart = 0, LevelClear = 1, LevelFail = 2 };

    static void sendUMEvent(int level, int kind);
    static bool hasRewardVideoAds();
    static void showRewardVideoAds(int kind);
    static void delayShowInterstitialAd(float delaySeconds, int kind);
    static void rateApp();
    static void showPopWindow();

    // Game thread: a watched video of this kind pays the offer waiting for
    // it (RewardOffer), if any; otherwise nothing happens.
    static void rewardedVideoOnRedward(int kind);
    // The profile's top level, as the host may ask for it.
    static int getTopLevel();

    // Routes host reports arriving at this thread's input seam here
    // (the program calls it once the Director runs).
    static void listenForHostReports();
    // What a report's name and payload mean; false for one it ignores.
    static bool onHostReport(const std::string& name, const std::string& payload);
};
