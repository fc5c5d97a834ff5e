/*
 * Finds assets by name and reads them whole, and works out the folder for per-user data. Both
 * readers resolve a name through fullPathForFilename() and pass the result to readWhole(), where
 * an empty path means not found and becomes nullopt. Search paths are kept with a trailing slash
 * and without duplicates, so their order alone decides which of two equally named files wins. The
 * writable path is worked out again on each call unless an override is set.
 */
#include "engine/platform/FileUtils.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/platform/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Larger files are not assets of ours; refusing them keeps a wrong name
// (a disk image, a device) from eating memory.
constexpr uintmax_t kMaxFileBytes = uintmax_t{512} << 20;

// An empty path stays empty: turning it into "/" would make an unset folder mean the file system
// root.
std::string withTrailingSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path;
}

// The error_code overload keeps a missing or unreadable path from throwing; it just counts as no
// file. Folders answer false, links are followed.
bool isRegularFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

std::string readExecutableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    return withTrailingSlash(exe.parent_path().string());
}

// An unset variable and one set to nothing look the same to callers. The null check is needed
// because a std::string must not be built from a null pointer.
std::string envOrEmpty(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string homeDir() {
    std::string home = envOrEmpty("HOME");
    if (!home.empty()) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

// The first setting that is there wins. PLIMBO_DATA_DIR is used exactly as given, while the XDG
// and home folders get a "plimbo" subfolder. With no home at all the result is relative to the
// working directory.
std::string defaultWritablePath() {
    if (std::string dir = envOrEmpty("PLIMBO_DATA_DIR"); !dir.empty()) return dir;
    // The XDG rules ignore a relative data home.
    if (std::string xdg = envOrEmpty("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/')
        return withTrailingSlash(xdg) + "plimbo";
    if (std::string home = homeDir(); !home.empty()) return withTrailingSlash(home) + ".local/share/plimbo";
    return "plimbo-data";
}

// Reads a whole regular file; nothing for a missing, special or huge file.
template <class Buffer>
std::optional<Buffer> readWhole(const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::error_code ec;
    uintmax_t size = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    if (size > kMaxFileBytes) {
        logLine("FileUtils: " + path + " is too large to read (" + std::to_string(size) + " bytes)");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Parentheses, not braces: both buffer types must get `size` zero elements, not a two-element
    // list.
    Buffer data(static_cast<size_t>(size), 0);
    in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(size));
    // A file that shrank while being read keeps what was there.
    data.resize(static_cast<size_t>(in.gcount()));
    // A short read sets only the eof and fail bits, so bad() singles out a real I/O error. An
    // empty file answers an empty buffer, not nullopt.
    if (in.bad()) return std::nullopt;
    return data;
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    // One per thread, like every engine service: games on two threads share none.
    thread_local FileUtils instance;
    return instance;
}

FileUtils::FileUtils() : executableDir_(readExecutableDir()) {}

// A path already listed keeps its place unless `front` is set, which moves it to the head. "res"
// and "res/" count as the same entry.
void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string entry = withTrailingSlash(path);
    auto it = std::find(searchPaths_.begin(), searchPaths_.end(), entry);
    if (it != searchPaths_.end()) {
        if (!front) return;
        searchPaths_.erase(it);
    }
    searchPaths_.insert(front ? searchPaths_.begin() : searchPaths_.end(), std::move(entry));
}

// `paths` is taken by value, so even passing getSearchPaths() survives the clear().
void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    searchPaths_.clear();
    for (const std::string& p : paths) addSearchPath(p);
}

const std::vector<std::string>& FileUtils::getSearchPaths() const { return searchPaths_; }

// Absolute names are settled first, since joining one to a base would drop the base. The result is
// normalised as text only: "res/ui/../bg.png" becomes "res/bg.png" under its folder, with no links
// resolved.
std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    if (name.front() == '/') return isRegularFile(name) ? fs::path(name).lexically_normal().string() : std::string();

    auto found = [&](const std::string& base) -> std::string {
        if (!base.empty() && base.front() == '/') {
            fs::path candidate = fs::path(base) / name;
            return isRegularFile(candidate) ? candidate.lexically_normal().string() : std::string();
        }
        std::error_code ec;
        fs::path inCwd = fs::absolute(fs::path(base) / name, ec);
        if (!ec && isRegularFile(inCwd)) return inCwd.lexically_normal().string();
        if (executableDir_.empty()) return {};
        fs::path besideExe = fs::path(executableDir_) / base / name;
        return isRegularFile(besideExe) ? besideExe.lexically_normal().string() : std::string();
    };

    for (const std::string& base : searchPaths_) {
        if (std::string path = found(base); !path.empty()) return path;
    }
    // An empty base tries the bare name, first in the working directory and then beside the
    // program.
    return found("");
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

std::optional<std::string> FileUtils::getStringFromFile(const std::string& name) const {
    return readWhole<std::string>(fullPathForFilename(name));
}

std::optional<std::vector<uint8_t>> FileUtils::getDataFromFile(const std::string& name) const {
    return readWhole<std::vector<uint8_t>>(fullPathForFilename(name));
}

// The path is returned even when the folder cannot be created; the failure is logged once per path
// and shows up again when something is written there.
std::string FileUtils::getWritablePath() const {
    std::string path = withTrailingSlash(writablePath_.empty() ? defaultWritablePath() : writablePath_);
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) logOnce("FileUtils.writable:" + path, "FileUtils: cannot create " + path + ": " + ec.message());
    return path;
}

void FileUtils::setWritablePath(std::string path) { writablePath_ = std::move(path); }

const std::string& FileUtils::getExecutableDir() const { return executableDir_; }

}  // namespace engine
