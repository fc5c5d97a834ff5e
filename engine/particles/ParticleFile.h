#pragma once
// Particle files: our own JSON under the ".plist" names the game asks for
// (format in docs/assets.md, "Particle files"). Each file is read once and
// its result kept, failures included, so a missing effect costs one log
// line and one disk look-up however often it is asked for.
//
// A file that is missing, is not JSON or is not an object does not load
// (systems made from it emit nothing). A bad or unknown key inside a good
// file is reported and its default kept, so one typo never blanks an effect.
#include <string>
#include <string_view>
#include <vector>

#include "engine/particles/ParticleSettings.h"

namespace engine {

struct ParticleFileResult {
    bool loaded = false;
    ParticleSettings settings;
    std::vector<std::string> errors;  // one message per problem, file name included
};

class ParticleFile {
public:
    // `name` only labels the messages.
    static ParticleFileResult parse(std::string_view json, const std::string& name);
    // Through the FileUtils search paths; each message is logged once.
    static const ParticleFileResult& load(const std::string& name);
    // Forget every file read (tests, or after asset files changed).
    static void clearCache();
};

}  // namespace engine
