#pragma once
// "plimbo level check FILE_OR_FOLDER...": prints every problem of every
// level file, one a line, and answers the exit status (0 only when no file
// has an error).
#include <string>
#include <vector>

#include "app/Command.h"

namespace app {

class LevelCheckCommand : public Command {
public:
    void Configure(CLI::App& app) override;
    std::string Check() const override;
    int Run() override;

private:
    std::vector<std::string> paths_;
};

}  // namespace app
