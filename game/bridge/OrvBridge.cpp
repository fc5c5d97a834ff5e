/*
 * Forwards the game's requests to the host of the current game and brings the host's reports back.
 * Outgoing calls each leave a trace event and go to the host looked up at that moment. Incoming
 * reports arrive through the handler set by listenForHostReports, are checked by onHostReport and
 * end in rewardedVideoOnRedward, which lets the open offers decide whether anything is paid.
 */
#include "game/bridge/OrvBridge.h"

#include <charconv>

#include "engine/core/Director.h"
#include "engine/core/InputDispatcher.h"
#include "engine/platform/Log.h"
#include "game/services/GameServices.h"

namespace {

IHost& host() { return GameServices::current().host(); }

void trace(const char* call, std::vector<GameEventField> fields = {}) {
    GameEvents& events = GameServices::current().events();
    if (!events.active()) return;
    // The call's name goes in front of the caller's fields, so each "host" event starts with it.
    fields.insert(fields.begin(), {"call", std::string(call)});
    events.emit("host", std::move(fields));
}

}  // namespace

void OrvBridge::sendUMEvent(int level, int kind) {
    trace("sendLevelLog", {{"level", int64_t{level}}, {"kind", int64_t{kind}}});
    host().sendLevelLog(level, kind);
}

bool OrvBridge::hasRewardVideoAds() {
    // Asked before tracing, unlike the other calls, because the answer is part of the event.
    const bool ready = host().hasRewardVideoAds();
    trace("hasRewardVideoAds", {{"ready", ready}});
    return ready;
}

void OrvBridge::showRewardVideoAds(int kind) {
    trace("showRewardVideoAds", {{"kind", int64_t{kind}}});
    host().showRewardVideoAds(kind);
}

void OrvBridge::delayShowInterstitialAd(float delaySeconds, int kind) {
    trace("delayShowInterstitial", {{"delay", double{delaySeconds}}, {"kind", int64_t{kind}}});
    host().delayShowInterstitial(delaySeconds, kind);
}

void OrvBridge::rateApp() {
    trace("rateApp");
    host().rateApp();
}

void OrvBridge::showPopWindow() {
    trace("showPopWindow");
    host().showPopWindow();
}

void OrvBridge::rewardedVideoOnRedward(int kind) {
    GameServices& services = GameServices::current();
    // The offer is answered whether or not events are being recorded; only the emit below depends
    // on that. A report that no offer accepts is still traced, with accepted false.
    const bool paid = services.rewardOffers().answer(kind);
    if (services.events().active())
        services.events().emit("host_report",
                               {{"report", std::string(kRewardReport)}, {"kind", int64_t{kind}}, {"accepted", paid}});
}

int OrvBridge::getTopLevel() { return GameServices::current().profile().get_TopLevel(); }

void OrvBridge::listenForHostReports() {
    engine::Director::getInstance().getInputDispatcher().setHostReportHandler(
        [](const std::string& name, const std::string& payload) { onHostReport(name, payload); });
}

// True means the report was understood and passed on, not that a reward was paid.
bool OrvBridge::onHostReport(const std::string& name, const std::string& payload) {
    if (name != kRewardReport) {
        engine::logOnce("host report " + name, "host: unknown report \"" + name + "\" ignored");
        return false;
    }
    int kind = 0;
    const char* end = payload.data() + payload.size();
    auto [at, error] = std::from_chars(payload.data(), end, kind);
    // The number must fill the whole payload: "3" passes, "3x" stops before the end, and an empty
    // text or a value too large for an int sets the error.
    if (error != std::errc() || at != end) {
        engine::logLine("host: rewarded-video report with a bad kind \"" + payload + "\" ignored");
        return false;
    }
    rewardedVideoOnRedward(kind);
    return true;
}
