// plimbo_layer_check --game-dir DIR --order a,b,c [--pending FILE] FILE...
// Refuses (exit 1, one line per include) any include of the files against
// the layer order; the build runs it before compiling each game library.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/layers/LayerCheck.h"

namespace {

bool ReadFile(const std::filesystem::path& path, std::string& text) {
    // Binary mode keeps the bytes as they are, without line-ending translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

std::vector<std::string> SplitCommas(const std::string& list) {
    std::vector<std::string> parts;
    std::istringstream in(list);
    // Empty parts are dropped, so "a,,b" gives a and b, and a stray comma cannot take up a rank.
    for (std::string part; std::getline(in, part, ',');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    fs::path gameDir;
    std::vector<std::string> order;
    fs::path pendingFile;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An option given last, without its value, fails the i + 1 test and ends up in the file
        // list.
        if (arg == "--game-dir" && i + 1 < argc)
            gameDir = argv[++i];
        else if (arg == "--order" && i + 1 < argc)
            order = SplitCommas(argv[++i]);
        else if (arg == "--pending" && i + 1 < argc)
            pendingFile = argv[++i];
        else
            files.emplace_back(arg);
    }
    if (gameDir.empty() || order.empty()) {
        std::cerr << "usage: plimbo_layer_check --game-dir DIR --order a,b,c [--pending FILE] FILE...\n";
        // Exit code 2 marks a run that could not be carried out, as opposed to 1 for refused
        // includes.
        return 2;
    }

    std::set<std::pair<std::string, std::string>> pending;
    if (!pendingFile.empty()) {
        std::string text, error;
        if (!ReadFile(pendingFile, text)) {
            std::cerr << pendingFile.string() << ": no such file\n";
            return 2;
        }
        if (!layers::LayerCheck::ReadPending(text, pending, error)) {
            std::cerr << pendingFile.string() << ": " << error << "\n";
            return 2;
        }
    }

    // One checker serves all the files, since it gathers the used pending pairs and the layers
    // seen across them.
    layers::LayerCheck check(order, pending);
    int refused = 0;
    for (const fs::path& file : files) {
        std::string text;
        if (!ReadFile(file, text)) {
            std::cerr << file.string() << ": cannot read\n";
            return 2;
        }
        // Both sides are made absolute so they share a base, and generic_string gives the forward
        // slashes that the layer lookup splits on: board/Cell.cpp under the game folder yields
        // layer "board".
        std::string relative = fs::relative(fs::absolute(file), fs::absolute(gameDir)).generic_string();
        for (const layers::Violation& violation : check.Check(relative, text)) {
            layers::Violation shown = violation;
            // Check works with paths relative to game/; the prefix is put back for the printed
            // message only.
            shown.file = "game/" + violation.file;
            std::cerr << shown.Message(order) << "\n";
            ++refused;
        }
    }
    // Has to follow the loop, because a pair counts as unused only after every file had its chance
    // to use it.
    for (const auto& [from, to] : check.UnusedPending()) {
        std::cerr << pendingFile.string() << ": \"" << from << " -> " << to
                  << "\" no longer goes up; delete the line\n";
        ++refused;
    }
    // The count is reduced to 0 or 1, as a raw count could collide with exit code 2 or wrap to 0
    // where only the low eight bits are kept.
    return refused ? 1 : 0;
}
