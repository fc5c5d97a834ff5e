package org.plimbo.host;

public final class AdsController {
    public static volatile boolean videoReady = false;

    public static boolean hasRewardVideoAds() {
        Calls.add("hasRewardVideoAds");
        return videoReady;
    }

    public static void showRewardVideoAds(int kind) { Calls.add("showRewardVideoAds " + kind); }

    public static void delayShowInterstitial(float delay, int kind) {
        Calls.add("delayShowInterstitial " + delay + " " + kind);
    }

    // The game's entry points, called by the host on its own threads.
    public static native void rewardedVideoOnRedward(int kind);

    public static native int getTopLevel();
}
