#pragma once
// The application around the game: advertisements, analytics and the
// store page. The game reaches it only through OrvBridge, which forwards
// here; the program installs one host in the services (the phone's
// native-interface host, the desktop host, or none). Calls come on the
// game thread; a host answers a rewarded video through the input seam
// (a host report), never by calling the game from its own thread.
class IHost {
public:
    virtual ~IHost() = default;

    virtual void sendLevelLog(int level, int kind) = 0;
    virtual bool hasRewardVideoAds() = 0;
    virtual void showRewardVideoAds(int kind) = 0;
    virtual void delayShowInterstitial(float delaySeconds, int kind) = 0;
    virtual void rateApp() = 0;
    virtual void showPopWindow() = 0;
};

// No host at all (or one without the classes): every feature is inert and
// no video is ever ready.
class NoHost : public IHost {
public:
    void sendLevelLog(int, int) override {}
    bool hasRewardVideoAds() override { return false; }
    void showRewardVideoAds(int) override {}
    void delayShowInterstitial(float, int) override {}
    void rateApp() override {}
    void showPopWindow() override {}
};
