#pragma once
// Finding and reading asset files through search paths ("res/" for the
// game), and the per-user writable folder. Missing files answer nothing,
// never throw.
//
// A relative search path is tried against the current working directory
// first and then against the folder of the running program, so "res/"
// beside the executable is found whatever directory the game starts in.
// Names are tried through every search path in order, then as they stand;
// an absolute name is only checked for existence. Game thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    // This thread's: every thread runs an engine of its own.
    static FileUtils& getInstance();

    void addSearchPath(const std::string& path, bool front = false);
    void setSearchPaths(std::vector<std::string> paths);
    const std::vector<std::string>& getSearchPaths() const;
    // Full path of the first match through the search paths (an absolute or
    // existing relative path is taken as it is); empty when not found.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    std::optional<std::string> getStringFromFile(const std::string& name) const;
    std::optional<std::vector<uint8_t>> getDataFromFile(const std::string& name) const;

    // Per-user data folder (XDG data home + "/plimbo/"), created on demand;
    // ends with '/'. Overridable for tests and tools.
    std::string getWritablePath() const;
    // Override for tests and tools; an empty path restores the default. The
    // override wins over $PLIMBO_DATA_DIR, which wins over $XDG_DATA_HOME,
    // which wins over ~/.local/share.
    void setWritablePath(std::string path);

    // Folder of the running program (from /proc/self/exe), ends with '/';
    // empty when it cannot be read.
    const std::string& getExecutableDir() const;

private:
    FileUtils();
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    std::string executableDir_;
};

}  // namespace engine
