// Natives of org.plimbo.host.GameDriver: the JVM test's hands on the game.
// The Java side plays levels, offers videos and steps frames through these,
// on its main thread (the game thread), while its own threads call the
// host entry points the phone would call.
#include <jni.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/platform/FileUtils.h"
#include "game/bridge/AdsControl.h"
#include "game/bridge/OrvBridge.h"
#include "game/bridge/RewardOffer.h"
#include "game/bridge/jni/JniHost.h"
#include "game/play/BotPolicy.h"
#include "game/play/BotRunner.h"
#include "game/services/GameServices.h"

namespace {

struct Game {
    GameServices services;
    std::optional<GameServices::Scope> scope;
    std::optional<engine::HeadlessApp> app;
    std::unique_ptr<RewardOffer> offer;
    int rewards = 0;
};
std::unique_ptr<Game> game;

std::string text(JNIEnv* env, jstring s) {
    const char* chars = env->GetStringUTFChars(s, nullptr);
    std::string out(chars);
    env->ReleaseStringUTFChars(s, chars);
    return out;
}

// A 3 x 3 level: three blue cubes to collect in five moves, the blue group
// the largest on the board (the bot wins at once), or thirty with one move
// (lost).
std::string smallLevel(bool winnable) {
    const char* cells = winnable ? "3,3,3,3,1,1,2,2,1" : "1,1,2,1,1,2,2,2,3";
    std::string json = R"({"_Name":"Bridge","_Width":3,"_Height":3,"_MoveCount":)" + std::string(winnable ? "5" : "1") +
                       R"(,"_GoalList":[{"_Name":"bluecubegoal","_Count":)" + (winnable ? "3" : "30") +
                       R"(}],"_CellList":[)";
    std::string list = cells;
    bool first = true;
    for (size_t at = 0; at < list.size(); at += 2) {
        json += (first ? "" : ",") + std::string(R"({"_TiledObject":{"_Id":)") + list[at] +
                R"(,"_Ratio":0,"_Properties":[]},"_BubbleCount":0})";
        first = false;
    }
    json += R"(],"_GroupList":[{"_Name":"group1","_Ratio":100,"_UseForDrop":1,"_Items":[{"_Id":1,"_Ratio":1}]}],)"
            R"("_Stars":[10,20,30]})";
    return json;
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_plimbo_host_GameDriver_open(JNIEnv* env, jclass, jstring resDir, jstring package,
                                                            jint topLevel) {
    game = std::make_unique<Game>();
    game->scope.emplace(game->services);
    game->app.emplace();
    engine::FileUtils::getInstance().setSearchPaths({text(env, resDir)});
    game->services.profile().set_TopLevel(topLevel);
    game->services.setHost(std::make_unique<JniHost>(JniHost::loadedVm(), text(env, package)));
    OrvBridge::listenForHostReports();
}

JNIEXPORT void JNICALL Java_org_plimbo_host_GameDriver_close(JNIEnv*, jclass) {
    if (!game) return;
    game->offer.reset();
    game->services.setHost(nullptr);
    game->app.reset();
    game->scope.reset();
    game.reset();
}

// Plays a small level with the bot; answers whether it was won.
JNIEXPORT jboolean JNICALL Java_org_plimbo_host_GameDriver_playLevel(JNIEnv* env, jclass, jstring folder,
                                                                     jboolean winnable) {
    const std::string path = text(env, folder) + (winnable ? "/win.json" : "/lose.json");
    std::ofstream(path) << smallLevel(winnable);
    BotGame played;
    std::string error;
    const bool ok = BotRunner(LevelSource::File(path), BotPolicyKind::Largest).PlayOne(1, played, error);
    OrvBridge::listenForHostReports();
    return ok && played.won ? JNI_TRUE : JNI_FALSE;
}

// Opens the out-of-moves offer and, when the host has a video ready, plays
// it; answers whether it was shown.
JNIEXPORT jboolean JNICALL Java_org_plimbo_host_GameDriver_offerVideo(JNIEnv*, jclass) {
    game->offer = std::make_unique<RewardOffer>(OrvBridge::kRewardExtraMoves, [] { ++game->rewards; });
    if (!OrvBridge::hasRewardVideoAds()) return JNI_FALSE;
    game->offer->show();
    return JNI_TRUE;
}

JNIEXPORT void JNICALL Java_org_plimbo_host_GameDriver_closeOffer(JNIEnv*, jclass) { game->offer.reset(); }

JNIEXPORT jint JNICALL Java_org_plimbo_host_GameDriver_rewards(JNIEnv*, jclass) { return game ? game->rewards : -1; }

JNIEXPORT void JNICALL Java_org_plimbo_host_GameDriver_step(JNIEnv*, jclass, jint frames) {
    if (game) game->app->step(frames);
}

JNIEXPORT void JNICALL Java_org_plimbo_host_GameDriver_interstitial(JNIEnv*, jclass, jfloat delay, jint kind) {
    AdsControl::delayFullAds(delay, kind);
}

JNIEXPORT void JNICALL Java_org_plimbo_host_GameDriver_rate(JNIEnv*, jclass) { OrvBridge::rateApp(); }

JNIEXPORT void JNICALL Java_org_plimbo_host_GameDriver_popUp(JNIEnv*, jclass) { OrvBridge::showPopWindow(); }

}  // extern "C"
