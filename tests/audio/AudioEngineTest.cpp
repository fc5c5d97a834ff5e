#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SilentAudio.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "platform/TempDir.h"

namespace {

using engine::AudioCall;
using engine::AudioEngine;
using engine::FileUtils;
using engine::SilentAudio;
using Op = AudioCall::Op;

// A silent engine whose search path holds two sounds and one music file;
// log lines are captured. The engine, FileUtils and the log are shared, so
// each test leaves them as it found them.
class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedPaths_ = FileUtils::getInstance().getSearchPaths();
        for (const char* name : {"sound/a.wav", "sound/b.wav", "sound/main.mp3", "sound/game.mp3"})
            plimbo_test::writeText(dir_.path() / name, "RIFF");
        FileUtils::getInstance().setSearchPaths({dir_.path().string() + "/"});
        engine::resetLogOnce();
        engine::setLogSink([this](std::string_view line) { log_.emplace_back(line); });
        audio().reset();
    }
    void TearDown() override {
        audio().reset();
        engine::setLogSink(nullptr);
        engine::resetLogOnce();
        FileUtils::getInstance().setSearchPaths(savedPaths_);
    }
    static AudioEngine& audio() { return AudioEngine::getInstance(); }
    SilentAudio& recorder() { return *audio().silentBackend(); }
    std::vector<Op> ops() {
        std::vector<Op> out;
        for (const AudioCall& c : recorder().calls()) out.push_back(c.op);
        return out;
    }

    plimbo_test::TempDir dir_;
    std::vector<std::string> savedPaths_;
    std::vector<std::string> log_;
};

// Pause only acts on playing music and resume only on paused music: the
// game resumes on every return to the foreground, even with music off or
// never started, and must not start or double-resume anything.
TEST_F(AudioEngineTest, MusicPauseAndResumeFollowTheMusicState) {
    audio().resumeMusic();
    audio().pauseMusic();
    EXPECT_TRUE(recorder().calls().empty());

    audio().playMusic("sound/main.mp3");
    audio().pauseMusic();  // music off: paused at once
    EXPECT_TRUE(audio().isMusicPaused());
    EXPECT_FALSE(audio().isMusicPlaying());
    audio().pauseMusic();
    audio().resumeMusic();
    audio().resumeMusic();
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(audio().musicFile(), "sound/main.mp3");
    ASSERT_FALSE(recorder().calls().empty());
    EXPECT_TRUE(recorder().calls().front().loop);
    EXPECT_EQ(ops(), (std::vector<Op>{Op::PlayMusic, Op::PauseMusic, Op::ResumeMusic}));

    audio().stopMusic();
    audio().resumeMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_EQ(audio().musicFile(), "");
    EXPECT_EQ(recorder().count(Op::ResumeMusic), 1u);
}

// A new scene's music replaces the old one: the old stream is stopped
// first, so two tracks never play at once.
TEST_F(AudioEngineTest, PlayingOtherMusicStopsTheCurrentOne) {
    audio().playMusic("sound/main.mp3");
    audio().playMusic("sound/game.mp3", false);
    EXPECT_EQ(ops(), (std::vector<Op>{Op::PlayMusic, Op::StopMusic, Op::PlayMusic}));
    EXPECT_EQ(recorder().calls().back().name, "sound/game.mp3");
    EXPECT_FALSE(recorder().calls().back().loop);
    EXPECT_EQ(audio().musicFile(), "sound/game.mp3");
}

// A missing sound plays nothing, reaches no back end and is logged once per
// name however often it is asked for (effects run every frame); missing
// music also ends the music that was on.
TEST_F(AudioEngineTest, MissingFilesPlayNothingAndAreLoggedOncePerName) {
    audio().playMusic("sound/main.mp3");
    recorder().clear();
    for (int frame = 0; frame < 3; ++frame) {
        audio().preloadEffect("sound/gone.wav");
        EXPECT_EQ(audio().playEffect("sound/gone.wav"), 0u);
        EXPECT_EQ(audio().playEffect("sound/other.wav"), 0u);
    }
    audio().playMusic("sound/nomusic.mp3");
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_FALSE(audio().isMusicPaused());
    audio().resumeMusic();
    EXPECT_EQ(ops(), (std::vector<Op>{Op::StopMusic}));
    ASSERT_EQ(log_.size(), 3u);
    EXPECT_NE(log_[0].find("sound/gone.wav"), std::string::npos);
    EXPECT_NE(log_[1].find("sound/other.wav"), std::string::npos);
    EXPECT_NE(log_[2].find("sound/nomusic.mp3"), std::string::npos);
}

// Effects reach the back end by name with their settings, and every play
// gets its own non-zero id.
TEST_F(AudioEngineTest, EffectsArePlayedWithDistinctIds) {
    audio().preloadEffect("sound/a.wav");
    const auto first = audio().playEffect("sound/a.wav");
    const auto second = audio().playEffect("sound/b.wav", 1.f, -0.5f, 0.25f);
    audio().stopAllEffects();
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    EXPECT_EQ(recorder().playedEffects(), (std::vector<std::string>{"sound/a.wav", "sound/b.wav"}));
    EXPECT_EQ(ops(), (std::vector<Op>{Op::PreloadEffect, Op::PlayEffect, Op::PlayEffect, Op::StopAllEffects}));
    const AudioCall& call = recorder().calls()[2];
    EXPECT_FLOAT_EQ(call.pitch, 1.f);
    EXPECT_FLOAT_EQ(call.pan, -0.5f);
    EXPECT_FLOAT_EQ(call.gain, 0.25f);
    EXPECT_TRUE(log_.empty());
}

// Out-of-range or not-a-number settings never reach a mixer: volumes and
// gains are clamped to 0..1, pan to -1..1, pitch to 0.5..2.
TEST_F(AudioEngineTest, VolumesAndEffectSettingsAreClamped) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float in;
        float volume;
    };
    for (const Case& c : {Case{-0.5f, 0.f}, Case{0.7f, 0.7f}, Case{1.5f, 1.f}, Case{nan, 0.f}}) {
        SCOPED_TRACE(c.in);
        recorder().clear();
        audio().setMusicVolume(c.in);
        audio().setEffectsVolume(c.in);
        EXPECT_FLOAT_EQ(audio().musicVolume(), c.volume);
        EXPECT_FLOAT_EQ(audio().effectsVolume(), c.volume);
        ASSERT_EQ(recorder().calls().size(), 2u);
        EXPECT_FLOAT_EQ(recorder().calls()[0].volume, c.volume);
        EXPECT_FLOAT_EQ(recorder().calls()[1].volume, c.volume);
    }
    struct EffectCase {
        float pitch, pan, gain;
        float wantPitch, wantPan, wantGain;
    };
    for (const EffectCase& c : {EffectCase{3.f, 2.f, 1.5f, 2.f, 1.f, 1.f}, EffectCase{0.f, -4.f, -1.f, 0.5f, -1.f, 0.f},
                                EffectCase{nan, nan, nan, 1.f, 0.f, 0.f}}) {
        recorder().clear();
        audio().playEffect("sound/a.wav", c.pitch, c.pan, c.gain);
        ASSERT_EQ(recorder().calls().size(), 1u);
        const AudioCall& call = recorder().calls()[0];
        EXPECT_FLOAT_EQ(call.pitch, c.wantPitch);
        EXPECT_FLOAT_EQ(call.pan, c.wantPan);
        EXPECT_FLOAT_EQ(call.gain, c.wantGain);
    }
}

// The desktop program swaps the back end after start-up settings were read:
// the volumes carry over and paused music comes back paused, so a player
// with music off hears nothing.
TEST_F(AudioEngineTest, NewBackendTakesOverVolumesAndPausedMusic) {
    audio().setMusicVolume(0.f);
    audio().setEffectsVolume(0.7f);
    audio().playMusic("sound/main.mp3");
    audio().pauseMusic();

    auto next = std::make_unique<SilentAudio>();
    SilentAudio* nextRecorder = next.get();
    audio().setBackend(std::move(next));
    ASSERT_EQ(audio().silentBackend(), nextRecorder);
    std::vector<Op> nextOps;
    for (const AudioCall& c : nextRecorder->calls()) nextOps.push_back(c.op);
    EXPECT_EQ(nextOps, (std::vector<Op>{Op::SetMusicVolume, Op::SetEffectsVolume, Op::PlayMusic, Op::PauseMusic}));
    EXPECT_FLOAT_EQ(nextRecorder->calls()[0].volume, 0.f);
    EXPECT_FLOAT_EQ(nextRecorder->calls()[1].volume, 0.7f);
    EXPECT_EQ(nextRecorder->calls()[2].name, "sound/main.mp3");
    EXPECT_TRUE(audio().isMusicPaused());
}

}  // namespace
