#pragma once
// The profile as testers and level designers see it: one JSON object
// ("plimbo profile"), and one named field at a time ("plimbo profile set
// KEY VALUE", "plimbo sim --profile FILE"). Every field has one entry in a
// table with its range, so printing, setting and reading a file can never
// disagree, and a value out of range is refused with a message instead of
// being stored.
//
// Keys: coins, top_level, lives, last_life_time, streak_day,
// booster_unlock_mask, inventory.NAME (hammer, boxing_glove, anvil, dice,
// rocket, bomb, disco), level_stars.N (level N, 1..1350), last_daily_reward_time,
// last_rate_level, rate_time ("none" or seconds), rate_ok, music_on,
// effects_on. The JSON adds what follows from them (current_level,
// total_stars, seconds_to_next_life).
#include <string>
#include <string_view>
#include <vector>

class GameManager;

class ProfileFields {
public:
    static std::string ToJson(const GameManager& profile);
    // Sets one field from its text ("true"/"false" for switches); false with
    // a message naming the key or the value, and nothing changed.
    static bool Set(GameManager& profile, std::string_view key, std::string_view value, std::string& error);
    // Sets every field the object names (as ToJson writes it; keys left out
    // keep their values). False with a message, and nothing changed, for an
    // unknown key or a value out of range.
    static bool FromJson(GameManager& profile, std::string_view json, std::string& error);
    // A profile file into the profile: a settings file of the game
    // ("settings.dat", read only) or a JSON object as ToJson writes it.
    static bool ReadFile(GameManager& profile, const std::string& path, std::string& error);
    // Every key Set takes (level_stars.N once, as "level_stars.N").
    static std::vector<std::string> Keys();
};
