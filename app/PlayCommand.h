#pragma once
// The game itself, at the root of the command line: "plimbo [OPTIONS]"
// plays level 1 (or --level N|FILE, or the --demo showcase) in a window, or
// headless with --headless --frames N. Exit 0; 1 when the level cannot be
// played or the window cannot open.
#include "app/Command.h"
#include "app/PlayOptions.h"

namespace app {

class PlayCommand : public Command {
public:
    void Configure(CLI::App& app) override;
    std::string Check() const override;
    int Run() override;

private:
    // The language and the host of this run, on the services installed now.
    void PrepareServices() const;

    PlayOptions options_;
};

}  // namespace app
