#pragma once
// Why an item left its cell in an explosion, as the event trace names it.
enum class ExplodeCause {
    Match,      // one of the tapped group
    Tap,        // a tapped power-up going off
    Neighbour,  // next to an exploding group
    PowerUp,    // hit by a power-up's effect
    Blaster,    // hit by a blaster
    Booster,    // hit by a hammer, anvil or boxing glove
    Other,      // anything else (tests, later kinds)
};

inline const char* ExplodeCauseName(ExplodeCause cause) {
    switch (cause) {
        case ExplodeCause::Match: return "match";
        case ExplodeCause::Tap: return "tap";
        case ExplodeCause::Neighbour: return "neighbour";
        case ExplodeCause::PowerUp: return "power_up";
        case ExplodeCause::Blaster: return "blaster";
        case ExplodeCause::Booster: return "booster";
        case ExplodeCause::Other: break;
    }
    return "other";
}
