#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "platform/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::FileUtils;
using plimbo_test::TempDir;
using plimbo_test::writeBytes;
using plimbo_test::writeText;

// The singleton is shared by every test: each test leaves it, the working
// directory and the environment as it found them.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = files().getSearchPaths();
        cwd_ = fs::current_path();
        files().setSearchPaths({});
    }
    void TearDown() override {
        files().setSearchPaths(saved_);
        files().setWritablePath("");
        fs::current_path(cwd_);
        if (!besideExe_.empty()) fs::remove_all(besideExe_);
    }
    static FileUtils& files() { return FileUtils::getInstance(); }

    // A folder next to the test program that no other test uses.
    fs::path makeBesideExe() {
        besideExe_ = fs::path(files().getExecutableDir()) / ("h4-probe-" + std::to_string(getpid()));
        return besideExe_;
    }

    TempDir tmp_;

private:
    std::vector<std::string> saved_;
    fs::path cwd_;
    fs::path besideExe_;
};

// Search paths are tried in order and the first match wins; a path added at
// the front overrides the others; a name no path has answers nothing.
TEST_F(FileUtilsTest, FirstMatchInSearchPathOrder) {
    writeText(tmp_.path() / "a/level/0001", "from a");
    writeText(tmp_.path() / "b/level/0001", "from b");
    writeText(tmp_.path() / "b/only_b.txt", "b only");
    const std::string a = tmp_.file("a"), b = tmp_.file("b");
    files().setSearchPaths({a, b});

    EXPECT_EQ(files().getStringFromFile("level/0001"), "from a");
    EXPECT_EQ(files().fullPathForFilename("only_b.txt"), (tmp_.path() / "b/only_b.txt").string());

    files().addSearchPath(b, /*front=*/true);
    EXPECT_EQ(files().getSearchPaths(), (std::vector<std::string>{b + "/", a + "/"}));
    EXPECT_EQ(files().getStringFromFile("level/0001"), "from b");

    EXPECT_EQ(files().fullPathForFilename("level/9999"), "");
    EXPECT_FALSE(files().isFileExist("level/9999"));
    EXPECT_EQ(files().getStringFromFile("level/9999"), std::nullopt);
    EXPECT_EQ(files().getDataFromFile("level/9999"), std::nullopt);
}

// Names that are not files: empty, a folder, a missing absolute path. An
// existing absolute path is taken as it stands.
TEST_F(FileUtilsTest, NamesThatAreNotFilesAnswerNothing) {
    writeText(tmp_.path() / "res/dir/x.txt", "x");
    files().setSearchPaths({tmp_.file("res")});
    EXPECT_EQ(files().fullPathForFilename(""), "");
    EXPECT_EQ(files().fullPathForFilename("dir"), "");
    EXPECT_EQ(files().getStringFromFile("dir"), std::nullopt);
    EXPECT_EQ(files().fullPathForFilename(tmp_.file("missing.txt")), "");
    EXPECT_EQ(files().fullPathForFilename(tmp_.file("res/dir/x.txt")), tmp_.file("res/dir/x.txt"));
}

// A relative search path means the working directory first, then the
// program's folder: "res/" next to the program is found from anywhere, but a
// copy in the working directory still wins.
TEST_F(FileUtilsTest, RelativeSearchPathTriesWorkingDirectoryThenProgramFolder) {
    ASSERT_FALSE(files().getExecutableDir().empty());
    fs::path exeSide = makeBesideExe();
    const std::string rel = exeSide.filename().string();
    writeText(exeSide / "probe.txt", "beside exe");
    fs::current_path(tmp_.path());
    files().setSearchPaths({rel});

    EXPECT_EQ(files().getStringFromFile("probe.txt"), "beside exe");
    EXPECT_EQ(files().fullPathForFilename("probe.txt"), (exeSide / "probe.txt").string());

    writeText(tmp_.path() / rel / "probe.txt", "in cwd");
    EXPECT_EQ(files().getStringFromFile("probe.txt"), "in cwd");
    EXPECT_EQ(files().fullPathForFilename("probe.txt"), (tmp_.path() / rel / "probe.txt").string());
}

// With no search path a relative name is still found in the working
// directory, and the answer is absolute (it stays valid if the directory changes).
TEST_F(FileUtilsTest, BareNameFoundInWorkingDirectoryAsAbsolutePath) {
    writeText(tmp_.path() / "sub/n.txt", "n");
    fs::current_path(tmp_.path());
    std::string full = files().fullPathForFilename("sub/n.txt");
    EXPECT_EQ(full, (tmp_.path() / "sub/n.txt").string());
    fs::current_path("/");
    EXPECT_EQ(files().getStringFromFile(full), "n");
}

// Bytes come back exactly (NUL, 0xFF, no newline translation); an empty
// file is an empty result, not a missing one.
TEST_F(FileUtilsTest, ReadsTextAndBytesExactly) {
    const std::vector<uint8_t> bytes = {0x00, 0xFF, '\r', '\n', 0x7F, 0x00, 'a'};
    writeBytes(tmp_.path() / "bin", bytes);
    writeText(tmp_.path() / "text.txt", "Zeile \xC3\xBC\n\xE4\xB8\xAD");
    writeText(tmp_.path() / "empty", "");
    files().setSearchPaths({tmp_.file("")});

    EXPECT_EQ(files().getDataFromFile("bin"), bytes);
    EXPECT_EQ(files().getStringFromFile("bin"), std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(files().getStringFromFile("text.txt"), "Zeile \xC3\xBC\n\xE4\xB8\xAD");
    EXPECT_EQ(files().getStringFromFile("empty"), std::string());
    EXPECT_EQ(files().getDataFromFile("empty"), std::vector<uint8_t>());
}

// Sets an environment variable for one scope (empty value = unset).
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        if (value.empty())
            unsetenv(name);
        else
            setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Which source decides the writable folder: the override over
// $PLIMBO_DATA_DIR over $XDG_DATA_HOME (only when absolute) over $HOME. The
// folder exists afterwards and the path ends with '/'.
TEST_F(FileUtilsTest, WritablePathPrecedence) {
    struct Case {
        const char* what;
        std::string override_, dataDir, xdg, home;
        std::string expected;
    };
    const std::string t = tmp_.path().string();
    const Case cases[] = {
        {"override wins", t + "/o", t + "/d", t + "/x", t + "/h", t + "/o/"},
        {"data dir env", "", t + "/d/", t + "/x", t + "/h", t + "/d/"},
        {"xdg data home", "", "", t + "/x", t + "/h", t + "/x/plimbo/"},
        {"relative xdg ignored", "", "", "rel/x", t + "/h", t + "/h/.local/share/plimbo/"},
        {"home fallback", "", "", "", t + "/h", t + "/h/.local/share/plimbo/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedEnv dataDir("PLIMBO_DATA_DIR", c.dataDir), xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
        files().setWritablePath(c.override_);
        EXPECT_EQ(files().getWritablePath(), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
}

}  // namespace
