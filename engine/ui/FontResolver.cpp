/*
 * Turns a font name and a text into a font file path. The name is searched for first, then the
 * default Latin font takes over, and last the text is checked for Chinese characters the chosen
 * font cannot show. An empty path means that no step found a file.
 */
#include "engine/ui/FontResolver.h"

#include <filesystem>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

constexpr const char* kLatinName = "fonts/DejaVuSans.ttf";
constexpr const char* kCjkName = "fonts/wqy-microhei.ttc";
constexpr const char* kSystemFolders[] = {
    "/usr/share/fonts/truetype/dejavu/",
    "/usr/share/fonts/truetype/wqy/",
    "/usr/share/fonts/truetype/",
};

std::string fileName(const std::string& name) { return std::filesystem::path(name).filename().string(); }

}  // namespace

std::string FontResolver::findFont(const std::string& name) {
    if (name.empty()) return {};
    std::string path = FileUtils::getInstance().fullPathForFilename(name);
    if (!path.empty()) return path;
    // System folders are searched by file name alone: "fonts/DejaVuSans.ttf" is tried as
    // "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf".
    const std::string base = fileName(name);
    if (base.empty()) return {};
    for (const char* folder : kSystemFolders) {
        // With an error code, a folder that is absent or unreadable counts as "not there" instead
        // of throwing.
        std::error_code ec;
        const std::string candidate = std::string(folder) + base;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

std::string FontResolver::defaultLatinFont() { return findFont(kLatinName); }

std::string FontResolver::defaultCjkFont() { return findFont(kCjkName); }

// An empty path counts as Latin-only, so Chinese text still gets the CJK font when no Latin font
// is installed.
bool FontResolver::isLatinOnly(const std::string& path) {
    // The DejaVu family has no Chinese glyphs at all.
    return path.empty() || fileName(path).rfind("DejaVu", 0) == 0;
}

std::string FontResolver::resolve(const std::string& name, std::string_view text) {
    std::string path = findFont(name);
    if (path.empty()) {
        if (!name.empty()) logOnce("missing font: " + name, "missing font: " + name + " (using DejaVu Sans)");
        path = defaultLatinFont();
    }
    if (isLatinOnly(path) && containsCjk(text)) {
        const std::string cjk = defaultCjkFont();
        if (!cjk.empty()) return cjk;
        // Without a CJK font the Latin path is still returned, so the rest of the text can be
        // drawn.
        logOnce("missing CJK font", "missing CJK font: Chinese text will show as boxes");
    }
    return path;
}

}  // namespace engine
