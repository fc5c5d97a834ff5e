#pragma once
// The delayed interstitial shown after the level dialogs, in one place so
// the dialogs need not know the host.
class AdsControl {
public:
    static void delayFullAds(float delaySeconds, int kind);
};
