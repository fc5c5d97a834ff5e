#pragma once
// The phone's host over the native-interface bridge: each call looks up a
// static method of one of the host's classes (AppActivity, AdsController,
// CPController in the host package) by name and signature and calls it.
// A class or method the host lacks makes that feature inert (a video is
// then never ready); an exception thrown on the host side is cleared and
// logged, never passed into the game.
//
// Made on the game thread, which it tells the host's threads about: the
// exported rewardedVideoOnRedward posts to that thread's input seam, and
// getTopLevel reads that game's profile. Destroying the host (tear-down)
// makes both answer nothing, whatever thread they come from.
#include <jni.h>

#include <string>

#include "game/services/IHost.h"

class JniHost : public IHost {
public:
    static constexpr const char* kHostPackage = "org/plimbo/host/";

    // `package` is the host classes' path with a trailing slash.
    JniHost(JavaVM* vm, std::string package = kHostPackage);
    ~JniHost() override;
    JniHost(const JniHost&) = delete;
    JniHost& operator=(const JniHost&) = delete;

    void sendLevelLog(int level, int kind) override;
    bool hasRewardVideoAds() override;
    void showRewardVideoAds(int kind) override;
    void delayShowInterstitial(float delaySeconds, int kind) override;
    void rateApp() override;
    void showPopWindow() override;

    // The virtual machine the library was loaded into (JNI_OnLoad); null
    // outside one.
    static JavaVM* loadedVm();
    static void setLoadedVm(JavaVM* vm);

private:
    JNIEnv* env();
    jclass findClass(const char* name);
    jmethodID method(jclass owner, const char* name, const char* signature);
    bool lookupFailed();
    bool cleared(const char* what);
    // One wrapper per signature the host uses.
    void callVoid(jclass owner, const char* name, const char* signature, const jvalue* args);
    bool callBool(jclass owner, const char* name);

    JavaVM* vm_;
    std::string package_;
    jclass appActivity_ = nullptr;
    jclass adsController_ = nullptr;
    jclass cpController_ = nullptr;
};
