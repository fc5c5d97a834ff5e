/*
 * Maps effect and music numbers to files and passes them to the audio engine, after asking the
 * profile whether the matching switch is on. Nothing is stored here: the switches live in the
 * profile and the optional effect player in the current game's services, both looked up on each
 * use. Changing a switch updates the profile first and the audio engine second, and only the
 * toggles also save. At start-up readSettings sets the volumes, so it needs a loaded profile.
 */
#include "game/services/SoundManager.h"

#include <array>
#include <cstddef>

#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Node.h"
#include "game/services/GameManager.h"
#include "game/services/GameServices.h"

namespace {

// Indexed by the effect number, so the order must match SoundEffect: entry 29 is crateX, as CrateX
// = 29. The array's size is fixed by kEffectCount; with too few names the rest would be null
// pointers, which the compiler accepts but a std::string cannot be made from.
constexpr std::array<const char*, SoundManager::kEffectCount> kEffectFiles = {
    "sound/balloonExplode.wav", "sound/blockExplode.wav", "sound/bomb.wav",
    "sound/booster.wav",        "sound/buttonClick.wav",  "sound/coin.wav",
    "sound/disco.wav",          "sound/discoX.wav",       "sound/doubleBomb.wav",
    "sound/doubleDisco.wav",    "sound/doubleRocket.wav", "sound/rocketBomb.wav",
    "sound/levelClear.wav",     "sound/levelFail.wav",    "sound/levelGoal.wav",
    "sound/levelUp.wav",        "sound/rocket.wav",       "sound/specialItemCreate.wav",
    "sound/star.wav",           "sound/goal.wav",         "sound/plimbo.wav",
    "sound/wrongClick.wav",     "sound/bubbleX.wav",      "sound/barrelX.wav",
    "sound/billboardX.wav",     "sound/birdX.wav",        "sound/birdBorn.wav",
    "sound/canX.wav",           "sound/clrballoonX.wav",  "sound/crateX.wav",
    "sound/clrsodaX.wav",       "sound/diamondX.wav",     "sound/eggX.wav",
    "sound/eggChange.wav",      "sound/giantpinataX.wav", "sound/giftX.wav",
    "sound/hanoiX.wav",         "sound/honeyX.wav",       "sound/jellyX.wav",
    "sound/jellySpread.wav",    "sound/bulbX.wav",        "sound/metalcrateX.wav",
    "sound/moleX.wav",          "sound/penguinX.wav",     "sound/pinataX.wav",
    "sound/potionX.wav",        "sound/potionChange.wav", "sound/sodaX.wav",
    "sound/watermelonX.wav",    "sound/bonusStart.wav",   "sound/bonusEnd.wav",
};

constexpr std::array<const char*, SoundManager::kMusicCount> kMusicFiles = {
    "sound/mainbg.mp3",
    "sound/gamebg1.mp3",
};

SoundManager::State& CurrentState() { return GameServices::current().sound(); }

GameManager& Profile() { return GameServices::current().profile(); }

engine::AudioEngine& Audio() { return engine::AudioEngine::getInstance(); }

// "sound/crateX.wav" -> "crateX".
std::string BaseName(const std::string& file) {
    if (file.empty()) return {};
    // For "sound/crateX.wav" the slash is at 5, so the name starts at 6; the dot is at 12, which
    // leaves 6 characters. Without a slash, find returns npos and adding 1 wraps to 0, so the name
    // starts at the beginning.
    const size_t slash = file.find('/') + 1;
    return file.substr(slash, file.rfind('.') - slash);
}

// A player who starts with a switch off hears nothing until its volume is
// up again, so switching it on brings a silent volume back.
float AudibleVolume(float volume) { return volume > 0.f ? volume : SoundManager::kOnVolume; }

}  // namespace

std::string SoundManager::getEffectFileName(int effect) {
    if (effect < 0 || effect >= kEffectCount) return {};
    return kEffectFiles[static_cast<size_t>(effect)];
}

std::string SoundManager::getEffectName(int effect) { return BaseName(getEffectFileName(effect)); }

std::string SoundManager::getMusicFileName(int kind) {
    if (kind < 0 || kind >= kMusicCount) return {};
    return kMusicFiles[static_cast<size_t>(kind)];
}

std::string SoundManager::getMusicName(int kind) { return BaseName(getMusicFileName(kind)); }

void SoundManager::preloadSounds() {
    for (const char* file : kEffectFiles) Audio().preloadEffect(file);
}

void SoundManager::playBgMusic(int kind) {
    const std::string file = getMusicFileName(kind);
    if (file.empty()) return;
    // The event goes out even when music is off or this loop is already playing; it records the
    // request, not what is heard.
    if (GameEvents& events = GameServices::current().events(); events.active())
        events.emit("music", {{"id", kind}, {"name", getMusicName(kind)}});
    if (!(Audio().isMusicPlaying() && Audio().musicFile() == file)) Audio().playMusic(file, true);
    // The music is started and then paused, not skipped, so that resumeMusic has a loop to go on
    // with once the switch is turned on.
    if (!get_MusicOn()) Audio().pauseMusic();
}

void SoundManager::pauseBgMusic() { Audio().pauseMusic(); }

void SoundManager::resumeBgMusic() {
    if (get_MusicOn()) Audio().resumeMusic();
}

void SoundManager::setBgMusicVolume(float volume) { Audio().setMusicVolume(volume); }

// The one path every effect takes to be heard.
void SoundManager::playEffectSound(int effect) {
    // Returns before the event as well, so a muted effect leaves no "sound" event, unlike music in
    // playBgMusic.
    if (effect < 0 || effect >= kEffectCount || !get_EffectsOn()) return;
    if (GameEvents& events = GameServices::current().events(); events.active())
        events.emit("sound", {{"id", effect}, {"name", getEffectName(effect)}});
    const std::string file = getEffectFileName(effect);
    // A set player takes the place of the audio engine: it gets the file name and nothing goes to
    // Audio().
    if (const EffectPlayer& player = CurrentState().player) {
        player(file);
    } else {
        Audio().playEffect(file, 1.f, 0.f, 1.f);
    }
}

void SoundManager::playEffectSoundDelay(int effect, float delay, engine::Node* node) {
    if (delay <= 0.f) {
        playEffectSound(effect);
        return;
    }
    if (node == nullptr) return;
    // The wait is an action run by the node. The effects switch is read when the delay ends, not
    // now, so an effect scheduled before the player turns effects off stays silent.
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                             engine::CallFunc::create([effect] { playEffectSound(effect); })));
}

void SoundManager::toggleBgMusicOn() {
    setMusicOn(!get_MusicOn());
    saveSettings();
}

void SoundManager::toggleEffectsOn() {
    setEffectsOn(!get_EffectsOn());
    saveSettings();
}

void SoundManager::setMusicOn(bool on) {
    Profile().set_BgMusicOn(on);
    if (on) {
        // readSettings leaves the volume at 0 when the game starts with music off, and resuming
        // alone would then stay silent. A volume of 0 becomes kOnVolume, while one above 0, such
        // as 0.3, is kept.
        Audio().setMusicVolume(AudibleVolume(Audio().musicVolume()));
        Audio().resumeMusic();
    } else {
        Audio().pauseMusic();
    }
}

void SoundManager::setEffectsOn(bool on) {
    Profile().set_EffectsOn(on);
    if (on) {
        // Only the volume is restored; effects stopped by switching off are not started again.
        Audio().setEffectsVolume(AudibleVolume(Audio().effectsVolume()));
    } else {
        Audio().stopAllEffects();
    }
}

bool SoundManager::get_MusicOn() { return Profile().get_BgMusicOn(); }

bool SoundManager::get_EffectsOn() { return Profile().get_EffectsOn(); }

void SoundManager::saveSettings() { Profile().saveSoundSettings(); }

// Touches volumes only: it neither starts nor pauses anything and leaves the switches as they are.
void SoundManager::readSettings() {
    Audio().setMusicVolume(get_MusicOn() ? kOnVolume : 0.f);
    Audio().setEffectsVolume(get_EffectsOn() ? kOnVolume : 0.f);
}

void SoundManager::setEffectPlayer(EffectPlayer player) { CurrentState().player = std::move(player); }
