#pragma once
// The game's music and sound effects, and the player's two switches (music
// on, effects on), which the profile keeps and saves. Class-wide
// operations, as the whole game calls them; the state behind them belongs
// to the running game (GameServices), so two games in one process never
// share it. Sound goes to the engine's audio engine: the mixer in a window,
// the silent recorder in headless runs and tests.
#include <functional>
#include <string>

namespace engine {
class Node;
}  // namespace engine

class SoundManager {
public:
    // The effect numbers of the sound table, one name each (the file's name).
    enum SoundEffect : int {
        BalloonExplode = 0,
        BlockExplode = 1,
        Bomb = 2,
        Booster = 3,
        ButtonClick = 4,
        Coin = 5,
        Disco = 6,
        DiscoX = 7,
        DoubleBomb = 8,
        DoubleDisco = 9,
        DoubleRocket = 10,
        RocketBomb = 11,
        LevelClear = 12,
        LevelFail = 13,
        LevelGoal = 14,
        LevelUp = 15,
        Rocket = 16,
        SpecialItemCreate = 17,
        Star = 18,
        Goal = 19,
        Plimbo = 20,
        WrongClick = 21,
        BubbleX = 22,
        BarrelX = 23,
        BillboardX = 24,
        BirdX = 25,
        BirdBorn = 26,
        CanX = 27,
        ClrBalloonX = 28,
        CrateX = 29,
        ClrSodaX = 30,
        DiamondX = 31,
        EggX = 32,
        EggChange = 33,
        GiantPinataX = 34,
        GiftX = 35,
        HanoiX = 36,
        HoneyX = 37,
        JellyX = 38,
        JellySpread = 39,
        BulbX = 40,
        MetalCrateX = 41,
        MoleX = 42,
        PenguinX = 43,
        PinataX = 44,
        PotionX = 45,
        PotionChange = 46,
        SodaX = 47,
        WatermelonX = 48,
        BonusStart = 49,
        BonusEnd = 50,
    };
    static constexpr int kEffectCount = 51;

    // The two music loops, always played looping.
    enum MusicKind : int {
        MainBg = 0,   // the map
        GameBg1 = 1,  // the level play scene
    };
    static constexpr int kMusicCount = 2;

    // Volume of music and effects while their switch is on.
    static constexpr float kOnVolume = 0.7f;

    // The file of effect 0..50; "" outside.
    static std::string getEffectFileName(int effect);
    // The effect's name ("crateX"), its file without folder and ending; "" outside.
    static std::string getEffectName(int effect);
    // The file of music kind 0..1; "" outside.
    static std::string getMusicFileName(int kind);
    // The music's name ("mainbg"); "" outside.
    static std::string getMusicName(int kind);

    // Decodes every effect ahead of its first play.
    static void preloadSounds();

    // Starts the kind's loop (kinds outside 0..1 are ignored). With music off
    // it is paused at once, so switching music on starts it. The loop that
    // is already playing goes on where it is.
    static void playBgMusic(int kind);
    static void pauseBgMusic();
    // Only when music is on.
    static void resumeBgMusic();
    static void setBgMusicVolume(float volume);

    // Effects outside 0..50 are ignored; nothing plays while effects are off.
    static void playEffectSound(int effect);
    // A delay of 0 or less plays now; otherwise `node` waits that long and
    // then plays; without a node nothing plays.
    static void playEffectSoundDelay(int effect, float delay, engine::Node* node);

    // Flip a switch, pause the music or stop the effects when it goes off,
    // and save both switches.
    static void toggleBgMusicOn();
    static void toggleEffectsOn();
    // The same without saving.
    static void setMusicOn(bool on);
    static void setEffectsOn(bool on);
    static bool get_MusicOn();
    static bool get_EffectsOn();

    // Writes both switches ("bgMusicOn", "soundEffectsOn") and flushes.
    static void saveSettings();
    // Sets the volumes from the switches the profile loaded: kOnVolume for a
    // switch that is on, 0 for one that is off (start-up, after the profile).
    static void readSettings();

    // Where played effect files go; an empty function restores the audio
    // engine. Tests record here.
    using EffectPlayer = std::function<void(const std::string& file)>;
    static void setEffectPlayer(EffectPlayer player);

    // What one running game keeps besides the switches (GameServices owns it).
    struct State {
        EffectPlayer player;  // empty: the audio engine
    };
};
