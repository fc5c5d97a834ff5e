// What a level sounds like, heard through the silent back end: its music
// and opening chime, the clear logo's pause and cheer, the end sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudio.h"
#include "game/play/PlaySession.h"
#include "game/services/GameServices.h"
#include "game/services/SoundManager.h"
#include "tests/play/PlayTestLevel.h"

namespace {

using engine::AudioEngine;
using playtest::TestLevel;

// The audio engine is one shared instance, so it is reset on both sides of each test to keep one
// level's sounds out of the next. The services members are built before SetUp and destroyed after
// TearDown, so both resets run with the scope in place.
class LevelSoundTest : public ::testing::Test {
protected:
    void SetUp() override { AudioEngine::getInstance().reset(); }
    void TearDown() override { AudioEngine::getInstance().reset(); }

    std::unique_ptr<PlaySession> start(const TestLevel& level, const std::string& name) {
        playtest::UseBuiltResources();
        std::string error;
        auto session = PlaySession::Start(LevelSource::File(level.Write(name)), 1, error);
        // A failed start is only recorded here and the null session is still returned, so callers
        // assert on it before use.
        EXPECT_TRUE(session) << error;
        return session;
    }
    static std::vector<std::string> played() { return AudioEngine::getInstance().silentBackend()->playedEffects(); }
    static bool heard(const std::string& file) {
        // Kept in a local because played() returns a new vector each time; begin and end must come
        // from the same one.
        const std::vector<std::string> all = played();
        return std::find(all.begin(), all.end(), file) != all.end();
    }

    GameServices services_;
    // Declared after services_, which it is built from, so it is also destroyed first.
    GameServices::Scope scope_{services_};
};

TEST_F(LevelSoundTest, LevelOpensWithItsMusicAndChime) {
    auto session = start({{"Y Y Y", "B B Y", "R R Y"}, 5, {{"redcubegoal", 2}}}, "opening");
    ASSERT_TRUE(session);
    const AudioEngine& audio = AudioEngine::getInstance();
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(audio.musicFile(), SoundManager::getMusicFileName(SoundManager::GameBg1));
    ASSERT_FALSE(played().empty());
    EXPECT_EQ(played().front(), SoundManager::getEffectFileName(SoundManager::LevelGoal));
}

TEST_F(LevelSoundTest, WinPausesTheMusicForTheCheer) {
    auto session = start({{"Y Y Y", "B B Y", "R R Y"}, 5, {{"redcubegoal", 2}}}, "win");
    ASSERT_TRUE(session);
    // Cell (0, 0) is in the last row string, so this tap takes the pair R R, just the 2 reds the
    // goal asks for.
    ASSERT_TRUE(session->TapCell(0, 0));
    session->Finish();
    ASSERT_EQ(session->host().get_State(), PlayHost::State::Won);
    EXPECT_TRUE(AudioEngine::getInstance().isMusicPaused());
    EXPECT_TRUE(heard(SoundManager::getEffectFileName(SoundManager::Plimbo)));
    EXPECT_EQ(played().back(), SoundManager::getEffectFileName(SoundManager::LevelClear));
    EXPECT_FALSE(heard(SoundManager::getEffectFileName(SoundManager::LevelFail)));
}

TEST_F(LevelSoundTest, OutOfMovesSoundsTheFail) {
    // One move and a goal of 5: the tap clears 2 reds, leaving 3 wanted and no move to get them.
    auto session = start({{"Y Y Y", "B B Y", "R R Y"}, 1, {{"redcubegoal", 5}}}, "fail");
    ASSERT_TRUE(session);
    ASSERT_TRUE(session->TapCell(0, 0));
    session->Finish();
    ASSERT_EQ(session->host().get_State(), PlayHost::State::OutOfMoves);
    EXPECT_EQ(played().back(), SoundManager::getEffectFileName(SoundManager::LevelFail));
    EXPECT_FALSE(heard(SoundManager::getEffectFileName(SoundManager::LevelClear)));
}

// With both switches off, a level plays nothing and its music waits paused.
TEST_F(LevelSoundTest, SwitchedOffLevelIsSilent) {
    // Both switches go off before the level starts, since starting it already brings in the music
    // and the chime. The board and tap are those of the winning run, so the opening, the clear and
    // the end are all covered.
    SoundManager::setMusicOn(false);
    SoundManager::setEffectsOn(false);
    auto session = start({{"Y Y Y", "B B Y", "R R Y"}, 5, {{"redcubegoal", 2}}}, "silent");
    ASSERT_TRUE(session);
    ASSERT_TRUE(session->TapCell(0, 0));
    session->Finish();
    EXPECT_TRUE(played().empty());
    EXPECT_TRUE(AudioEngine::getInstance().isMusicPaused());
}

}  // namespace
