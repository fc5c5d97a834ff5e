// The sound table, the two switches, the music rules and the settings, heard
// through the silent back end over the shipped sounds.
#include "game/services/SoundManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudio.h"
#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "game/services/GameServices.h"

namespace {

using engine::AudioCall;
using engine::AudioEngine;
using Op = AudioCall::Op;

// Fresh services (both switches on, the profile in memory) and a silent
// engine over res/.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // FileUtils and AudioEngine are single instances that outlive the test, so the search
        // paths are kept for TearDown to put back, and the engine is reset so that counts start
        // from nothing.
        savedPaths_ = engine::FileUtils::getInstance().getSearchPaths();
        engine::FileUtils::getInstance().setSearchPaths({std::string(PLIMBO_RES_DIR) + "/"});
        audio().reset();
    }
    void TearDown() override {
        audio().reset();
        // The delayed effect test leaves a scene running, which must not reach the next test.
        engine::Director::getInstance().reset();
        engine::FileUtils::getInstance().setSearchPaths(savedPaths_);
    }
    static AudioEngine& audio() { return AudioEngine::getInstance(); }
    // The silent back end records calls instead of making sound, and that record is what the tests
    // listen to. Both helpers need the engine to be running on it.
    static std::vector<std::string> played() { return audio().silentBackend()->playedEffects(); }
    static size_t count(Op op) { return audio().silentBackend()->count(op); }

    std::vector<std::string> savedPaths_;
    GameServices services_;
    // Refers to services_, so it must stay declared after it: it is then built later and destroyed
    // first.
    GameServices::Scope scope_{services_};
};

TEST_F(SoundManagerTest, EveryEffectAndLoopHasOneFileNamedAfterIt) {
    // A set drops duplicates, so its size reaches kEffectCount only if each effect has a file of
    // its own.
    std::set<std::string> files;
    for (int e = 0; e < SoundManager::kEffectCount; ++e) {
        const std::string name = SoundManager::getEffectName(e);
        ASSERT_FALSE(name.empty()) << e;
        EXPECT_EQ(SoundManager::getEffectFileName(e), "sound/" + name + ".wav");
        files.insert(SoundManager::getEffectFileName(e));
    }
    EXPECT_EQ(files.size(), static_cast<size_t>(SoundManager::kEffectCount)) << "two effects share a file";
    // The loop only shows that names and file names agree with each other; these lines pin the
    // actual spelling, including the capital letters that matter on a case-sensitive file system.
    EXPECT_EQ(SoundManager::getEffectFileName(SoundManager::CrateX), "sound/crateX.wav");
    EXPECT_EQ(SoundManager::getEffectFileName(SoundManager::BonusEnd), "sound/bonusEnd.wav");
    EXPECT_EQ(SoundManager::getMusicFileName(SoundManager::MainBg), "sound/mainbg.mp3");
    EXPECT_EQ(SoundManager::getMusicFileName(SoundManager::GameBg1), "sound/gamebg1.mp3");
    EXPECT_EQ(SoundManager::getMusicName(SoundManager::GameBg1), "gamebg1");
    // Numbers outside the table give an empty string instead of reading past its ends. The unknown
    // music kind 2 below is treated the same way.
    for (int outside : {-1, 51, 1000}) {
        EXPECT_EQ(SoundManager::getEffectFileName(outside), "") << outside;
        EXPECT_EQ(SoundManager::getEffectName(outside), "") << outside;
    }
    EXPECT_EQ(SoundManager::getMusicFileName(2), "");
}

// effect is a plain int so that a case can pass numbers outside the table; an empty heard means
// silence.
struct PlayCase {
    const char* what;
    bool effectsOn;
    int effect;
    std::vector<std::string> heard;
};

TEST_F(SoundManagerTest, EffectsPlayOnlyInRangeAndWhileOn) {
    const PlayCase cases[] = {
        {"a press", true, SoundManager::ButtonClick, {"sound/buttonClick.wav"}},
        {"the last effect", true, SoundManager::BonusEnd, {"sound/bonusEnd.wav"}},
        {"effects off", false, SoundManager::ButtonClick, {}},
        {"beyond the table", true, 51, {}},
        {"below the table", true, -1, {}},
    };
    for (const PlayCase& c : cases) {
        // Clears the record of the case before, so that heard covers a single call.
        audio().reset();
        SoundManager::setEffectsOn(c.effectsOn);
        SoundManager::playEffectSound(c.effect);
        EXPECT_EQ(played(), c.heard) << c.what;
        for (const AudioCall& call : audio().silentBackend()->calls()) {
            // The record can hold other kinds of calls too. In a silent case this loop checks
            // nothing and the comparison above decides alone.
            if (call.op != Op::PlayEffect) continue;
            EXPECT_EQ(call.pitch, 1.f);
            EXPECT_EQ(call.pan, 0.f);
            EXPECT_EQ(call.gain, 1.f);
        }
    }
}

TEST_F(SoundManagerTest, PreloadDecodesEveryEffectAhead) {
    SoundManager::preloadSounds();
    // Compared with the table's own size, so an effect added later is covered without a change
    // here.
    EXPECT_EQ(count(Op::PreloadEffect), static_cast<size_t>(SoundManager::kEffectCount));
}

TEST_F(SoundManagerTest, SwitchingEffectsOffStopsWhatIsPlaying) {
    // Fresh services have both switches on, so the first toggle switches effects off and the
    // second one on again.
    SoundManager::toggleEffectsOn();
    EXPECT_FALSE(SoundManager::get_EffectsOn());
    EXPECT_EQ(count(Op::StopAllEffects), 1u);
    SoundManager::toggleEffectsOn();
    EXPECT_TRUE(SoundManager::get_EffectsOn());
    EXPECT_EQ(count(Op::StopAllEffects), 1u) << "switching on stops nothing";
}

// The level music started with music off stays paused, and switching music
// on resumes it there.
TEST_F(SoundManagerTest, MusicStartedWhileOffWaitsPaused) {
    SoundManager::setMusicOn(false);
    SoundManager::playBgMusic(SoundManager::GameBg1);
    EXPECT_TRUE(audio().isMusicPaused());
    EXPECT_EQ(audio().musicFile(), "sound/gamebg1.mp3");
    SoundManager::resumeBgMusic();
    EXPECT_TRUE(audio().isMusicPaused()) << "resume does nothing while music is off";
    SoundManager::toggleBgMusicOn();
    EXPECT_TRUE(audio().isMusicPlaying());
    // The single PlayMusic was recorded by playBgMusic() while music was still off; the switch
    // only lets the waiting track go on.
    EXPECT_EQ(count(Op::PlayMusic), 1u) << "resumed, not started again";
    SoundManager::toggleBgMusicOn();
    EXPECT_TRUE(audio().isMusicPaused());
}

TEST_F(SoundManagerTest, MusicChangesKindButGoesOnForTheSameOne) {
    SoundManager::playBgMusic(SoundManager::MainBg);
    SoundManager::playBgMusic(SoundManager::MainBg);
    // Two requests for one kind give one start, so moving between screens that share their music
    // doesn't take it back to the beginning.
    EXPECT_EQ(count(Op::PlayMusic), 1u);
    SoundManager::playBgMusic(SoundManager::GameBg1);
    EXPECT_EQ(audio().musicFile(), "sound/gamebg1.mp3");
    SoundManager::playBgMusic(7);
    EXPECT_EQ(audio().musicFile(), "sound/gamebg1.mp3") << "an unknown kind changes nothing";
    // Paused by the clear logo, the next level's music plays again.
    SoundManager::pauseBgMusic();
    // The same kind again, but this time the request must have an effect. Skipping a kind that is
    // already loaded is right only while it isn't paused.
    SoundManager::playBgMusic(SoundManager::GameBg1);
    EXPECT_TRUE(audio().isMusicPlaying());
    for (const AudioCall& call : audio().silentBackend()->calls()) {
        // Checked for each start on record: a track that didn't loop would run out and leave
        // silence.
        if (call.op == Op::PlayMusic) { EXPECT_TRUE(call.loop) << call.name; }
    }
}

TEST_F(SoundManagerTest, DelayedEffectNeedsANodeToWaitOn) {
    engine::HeadlessApp app;
    // With a delay of 0 there is nothing to wait for, so a null node is accepted and the sound is
    // heard.
    SoundManager::playEffectSoundDelay(SoundManager::Star, 0.f, nullptr);
    EXPECT_EQ(played(), std::vector<std::string>{"sound/star.wav"}) << "no delay plays at once";
    audio().reset();
    SoundManager::playEffectSoundDelay(SoundManager::Star, 0.5f, nullptr);
    // Long enough for the 0.5 seconds to pass, so the silence means that the sound was dropped and
    // not that it is still due.
    app.step(60);
    EXPECT_TRUE(played().empty()) << "no node, no sound";

    engine::Ptr<engine::Scene> scene = engine::Scene::create();
    engine::Ptr<engine::Node> node = engine::Node::create();
    // The node joins the scene that is about to run, so the app's steps reach it. The scene and
    // the Ptr keep it alive while the delay runs on the raw pointer passed below.
    scene->addChild(node);
    engine::Director::getInstance().runWithScene(scene);
    SoundManager::playEffectSoundDelay(SoundManager::Star, 0.5f, node.get());
    // The delay has to end between 20 and 40 steps. With steps of 1/60 s these are about 0.33 and
    // 0.67 seconds, either side of 0.5.
    app.step(20);
    EXPECT_TRUE(played().empty()) << "still waiting";
    app.step(20);
    EXPECT_EQ(played(), std::vector<std::string>{"sound/star.wav"});
}

TEST_F(SoundManagerTest, SwitchesAreSavedInTheProfile) {
    SoundManager::setMusicOn(false);
    EXPECT_FALSE(services_.settings().hasKey("bgMusicOn")) << "setting a switch does not save it";
    SoundManager::toggleEffectsOn();
    // Toggling effects writes both switches, so the music switch set earlier is stored along with
    // it. The default passed is the opposite of the value expected, here and in the checks below,
    // so a missing key fails.
    EXPECT_FALSE(services_.settings().getBool("bgMusicOn", true));
    EXPECT_FALSE(services_.settings().getBool("soundEffectsOn", true));
    SoundManager::saveSettings();
    SoundManager::toggleEffectsOn();
    EXPECT_TRUE(services_.settings().getBool("soundEffectsOn", false));

    GameServices other;
    // Installed on top of scope_, so SoundManager now works on the new services, where music is
    // still on although it is off in services_. It is destroyed before scope_, in the reverse
    // order of installing.
    GameServices::Scope otherScope(other);
    EXPECT_TRUE(SoundManager::get_MusicOn()) << "another game keeps its own switches";
}

// The two flags serve twice: as the switches expected after loading and as the choice between
// kOnVolume and 0 for each volume.
struct StoredCase {
    const char* what;
    std::function<void(engine::SettingsStore&)> fill;
    bool musicOn;
    bool effectsOn;
};

// The profile loads the switches; readSettings turns them into volumes.
TEST_F(SoundManagerTest, StoredSwitchesSetTheVolumes) {
    const StoredCase cases[] = {
        {"fresh store", [](engine::SettingsStore&) {}, true, true},
        {"both off",
         [](engine::SettingsStore& s) {
             s.setBool("bgMusicOn", false);
             s.setBool("soundEffectsOn", false);
         },
         false, false},
        {"effects off only", [](engine::SettingsStore& s) { s.setBool("soundEffectsOn", false); }, true, false},
        {"not booleans",
         [](engine::SettingsStore& s) {
             // Values of another type count as missing, so neither the 0 nor the text switches
             // anything off and both keep their default of on.
             s.setInt("bgMusicOn", 0);
             s.setString("soundEffectsOn", "false");
         },
         true, true},
    };
    for (const StoredCase& c : cases) {
        // Each case starts from an empty store, so keys written by the case before can't show
        // through.
        services_.settings().openInMemory();
        c.fill(services_.settings());
        // The order matters: the store must be filled before load() takes the switches from it,
        // and readSettings() must come last, or the volumes would follow the switches of the case
        // before.
        services_.profile().load();
        SoundManager::readSettings();
        EXPECT_EQ(SoundManager::get_MusicOn(), c.musicOn) << c.what;
        EXPECT_EQ(SoundManager::get_EffectsOn(), c.effectsOn) << c.what;
        EXPECT_EQ(audio().musicVolume(), c.musicOn ? SoundManager::kOnVolume : 0.f) << c.what;
        EXPECT_EQ(audio().effectsVolume(), c.effectsOn ? SoundManager::kOnVolume : 0.f) << c.what;
    }
}

// A player who started with both switches off and switches them on hears
// them: the silent start-up volume is brought back, while a volume that was
// set stays as it was.
TEST_F(SoundManagerTest, SwitchingOnAfterASilentStartIsHeard) {
    SoundManager::setMusicOn(false);
    SoundManager::setEffectsOn(false);
    SoundManager::readSettings();
    // If the volume weren't 0 here, the checks below could pass without anything having been
    // brought back, so the test stops.
    ASSERT_EQ(audio().musicVolume(), 0.f);
    SoundManager::setMusicOn(true);
    SoundManager::setEffectsOn(true);
    EXPECT_EQ(audio().musicVolume(), SoundManager::kOnVolume);
    EXPECT_EQ(audio().effectsVolume(), SoundManager::kOnVolume);

    // Switching on raises only a volume of 0. This one is above 0, so it has to survive being
    // switched off and on again.
    SoundManager::setBgMusicVolume(0.4f);
    SoundManager::toggleBgMusicOn();
    SoundManager::toggleBgMusicOn();
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.4f);
}

}  // namespace
