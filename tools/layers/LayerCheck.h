#pragma once
// The include rule of game/: each folder is a layer, the layers stand in one
// order, and a file may include only its own folder and the folders below
// it. The build runs this over every layer's files before compiling them,
// so an include against the order fails the build instead of waiting for a
// reviewer. Includes outside game/ (engine, the standard library) pass,
// except the ones the game must never see (SDL, app/, tests/, tools/).
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace layers {

struct Violation {
    std::string file;  // as given, for the message
    int line = 0;
    std::string fromLayer;
    std::string toLayer;   // empty when the include leaves game/
    std::string included;  // the include as written
    std::string Message(const std::vector<std::string>& order) const;
};

class LayerCheck {
public:
    // order: the layers bottom first. pending: "folder/File.cpp -> folder/File.h"
    // pairs that still go up and are let through until their interface lands.
    LayerCheck(std::vector<std::string> order, std::set<std::pair<std::string, std::string>> pending = {});

    // Every include of the file against the order. path is the file's path
    // relative to game/ (for example "board/Cell.cpp"); text is its contents.
    std::vector<Violation> Check(const std::string& path, const std::string& text);

    // Pending pairs of the checked layers that no checked file used: each
    // must leave the list once its include (or its file) is gone.
    std::vector<std::pair<std::string, std::string>> UnusedPending() const;

    // Reads "from -> to" lines; '#' starts a comment. Returns false with a
    // message for a line it cannot read.
    static bool ReadPending(const std::string& text, std::set<std::pair<std::string, std::string>>& pending,
                            std::string& error);

private:
    int RankOf(const std::string& layer) const;

    std::vector<std::string> order_;
    std::set<std::pair<std::string, std::string>> pending_;
    std::set<std::pair<std::string, std::string>> used_;
    std::set<std::string> checkedLayers_;
};

}  // namespace layers
