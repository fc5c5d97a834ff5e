#pragma once
// The languages the game ships texts for. The game picks one from its own
// setting, never from the device's locale, so a player's choice is kept.
namespace engine {

enum class LanguageType { English, Chinese };

}  // namespace engine
