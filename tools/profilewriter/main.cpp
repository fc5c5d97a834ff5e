// The kill test's writer: "plimbo_profile_writer FOLDER" opens the profile
// in FOLDER/settings.dat and saves generation after generation of it
// (ProfileGeneration.h), each one a whole-profile save, until it is
// killed. It writes "ready" and a line break once the profile is open, and
// after each completed save the generation's number and a line break, to
// its standard output, unbuffered, so whoever kills it knows the last save
// that finished. It continues from the generation it
// finds, so repeated runs never go back.
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "game/services/GameClock.h"
#include "game/services/GameServices.h"
#include "tools/profilewriter/ProfileGeneration.h"

namespace {
bool Say(const std::string& line) {
    return ::write(STDOUT_FILENO, line.data(), line.size()) == static_cast<ssize_t>(line.size());
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: plimbo_profile_writer FOLDER\n");
        return 2;
    }
    GameServices services;
    const GameServices::Scope scope(services);
    services.setClock(std::make_unique<SetClock>(0));  // lives never refill on their own
    GameManager& profile = services.profile();
    const GameManager::Origin origin = profile.open(std::string(argv[1]) + "/settings.dat");
    int n = origin == GameManager::Origin::Fresh ? 0 : profile.get_Coins();
    if (!Say("ready\n")) return 1;
    for (;;) {
        ++n;
        profilewriter::ApplyGeneration(profile, n);
        if (!profile.save()) return 1;
        if (!Say(std::to_string(n) + "\n")) return 1;
    }
}
