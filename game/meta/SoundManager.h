#pragma once
// Sound effects by number and the player's effects switch. Effects go to
// the effect player, which is the engine's audio engine unless replaced.
#include <functional>
#include <string>

class SoundManager {
public:
    enum SoundEffect : int {
        BlockExplode = 1,
        SpecialItemCreate = 17,
        Goal = 19,
        WrongClick = 21,
        BubbleX = 22,
    };
    static constexpr int kEffectCount = 51;

    // The file of effect 0..50; "" outside.
    static std::string getEffectFileName(int effect);
    // Effects above 50 (or below 0) are ignored; nothing plays while effects are off.
    static void playEffectSound(int effect);
    static void setEffectsOn(bool on) { _effectsOn = on; }
    static bool get_EffectsOn() { return _effectsOn; }

    // Where played effect files go; an empty function restores the default.
    using EffectPlayer = std::function<void(const std::string& file)>;
    static void setEffectPlayer(EffectPlayer player);

    static bool _effectsOn;
};
