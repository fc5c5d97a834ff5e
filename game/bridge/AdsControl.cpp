/*
 * Passes a dialog's delayed interstitial on to OrvBridge, delay and kind unchanged.
 */
#include "game/bridge/AdsControl.h"

#include "game/bridge/OrvBridge.h"

void AdsControl::delayFullAds(float delaySeconds, int kind) { OrvBridge::delayShowInterstitialAd(delaySeconds, kind); }
