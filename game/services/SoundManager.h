#pragma once
// Sound effects by number and the player's effects switch. Effects go to
// the effect player, which is the engine's audio engine unless replaced.
#include <functional>
#include <string>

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

    // The file of effect 0..50; "" outside.
    static std::string getEffectFileName(int effect);
    // The effect's name ("crateX"), its file without folder and ending; "" outside.
    static std::string getEffectName(int effect);
    // Effects above 50 (or below 0) are ignored; nothing plays while effects are off.
    static void playEffectSound(int effect);
    static void setEffectsOn(bool on) { _effectsOn = on; }
    static bool get_EffectsOn() { return _effectsOn; }

    // Where played effect files go; an empty function restores the default.
    using EffectPlayer = std::function<void(const std::string& file)>;
    static void setEffectPlayer(EffectPlayer player);

    static bool _effectsOn;
};
