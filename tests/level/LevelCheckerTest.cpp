#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "LevelTestText.h"
#include "game/level/LevelChecker.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder under the build's temporary space, removed afterwards.
class LevelCheckerFolder : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() /
            ("plimbo_level_check_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Write(const std::string& name, const std::string& text) {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    fs::path folder_;
};

// Every level we ship must pass the checker the game ships (errors and warnings alike).
TEST(LevelChecker, ShippedLevelsAreClean) {
    const std::string folder = std::string(PLIMBO_SOURCE_DIR) + "/assets/res/level";
    ASSERT_GE(LevelChecker::CollectLevelFiles(folder).size(), 10u);
    std::ostringstream out;
    EXPECT_EQ(LevelChecker(out).CheckPaths({folder}), 0) << out.str();
    EXPECT_EQ(out.str().find(": warning: "), std::string::npos) << out.str();
}

// A broken file makes the command fail and names file, key path and fault on one line.
TEST_F(LevelCheckerFolder, BrokenFileFailsWithItsMessage) {
    Write("0001", leveltest::Level());
    const std::string broken = Write("0002", leveltest::Level(R"("_Width":12)"));
    std::ostringstream out;
    EXPECT_EQ(LevelChecker(out).CheckPaths({folder_.string()}), 1);
    EXPECT_NE(out.str().find(broken + ": error: _Width: is 12; a board has 1 to 9 columns\n"), std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("level check: 2 files, 1 error, 0 warnings\n"), std::string::npos) << out.str();
}

// Warnings are printed but do not fail the check.
TEST_F(LevelCheckerFolder, WarningsDoNotFail) {
    const std::string file = Write("level.json", leveltest::Level(R"("_Stars":[3,2,1])"));
    std::ostringstream out;
    EXPECT_EQ(LevelChecker(out).CheckPaths({file}), 0);
    EXPECT_NE(out.str().find(file + ": warning: _Stars[1]: "), std::string::npos) << out.str();
}

// Only level files are walked: "0001" and "*.json", not notes or pictures.
TEST_F(LevelCheckerFolder, WalksOnlyLevelFileNames) {
    Write("0003", leveltest::Level());
    Write("extra.json", leveltest::Level());
    Write("README.md", "not a level");
    Write("0004.png", "not a level");
    fs::create_directories(folder_ / "more");
    Write("more/0005", leveltest::Level());
    const std::vector<std::string> files = LevelChecker::CollectLevelFiles(folder_.string());
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(fs::path(files[0]).filename(), "0003");
    EXPECT_EQ(fs::path(files[1]).filename(), "extra.json");
    EXPECT_EQ(fs::path(files[2]).filename(), "0005");
}

// A mistyped path or an empty folder must fail, not pass having checked nothing.
TEST_F(LevelCheckerFolder, MissingPathsAndEmptyFoldersFail) {
    const std::string missing = (folder_ / "nope").string();
    std::ostringstream out;
    EXPECT_EQ(LevelChecker(out).CheckPaths({missing}), 1);
    EXPECT_NE(out.str().find(missing + ": error: no such file or folder"), std::string::npos) << out.str();

    std::ostringstream empty;
    EXPECT_EQ(LevelChecker(empty).CheckPaths({folder_.string()}), 1);
    EXPECT_NE(empty.str().find("the folder holds no level files"), std::string::npos) << empty.str();

    std::ostringstream none;
    EXPECT_EQ(LevelChecker(none).CheckPaths({}), 1);
}

// Only a regular file is read: a named pipe would block the checker for
// ever, and an oversized file is measured, not read (its size is the real
// one, not the reader's limit).
TEST_F(LevelCheckerFolder, PipesAndHugeFilesAreRefusedAtOnce) {
    const std::string pipe = (folder_ / "0001").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string huge = Write("0002", "");
    fs::resize_file(huge, 50u << 20);  // sparse: nothing is written
    std::ostringstream out;
    EXPECT_EQ(LevelChecker(out).CheckPaths({pipe, huge}), 1);
    EXPECT_NE(out.str().find(pipe + ": error: is not a regular file"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find(huge + ": error: the file is 52428800 bytes; level files are at most 1048576\n"),
              std::string::npos)
        << out.str();
}

// Mistakes a designer makes by hand are warnings with their key path: a key
// written twice, an editor id outside the table.
TEST_F(LevelCheckerFolder, HandMadeSlipsAreWarnings) {
    const std::string twice = Write("0001", R"({"_Width":2,)" + leveltest::Level().substr(1));
    const std::string id =
        Write("0002", leveltest::Level(R"("_CellList":[)" + leveltest::Cell(2) + "," + leveltest::Cell(300) + "," +
                                       leveltest::Cell(3) + "," + leveltest::Cell(3) + "]"));
    std::ostringstream out;
    EXPECT_EQ(LevelChecker(out).CheckPaths({twice, id}), 0) << out.str();
    EXPECT_NE(out.str().find(twice + ": warning: _Width: the key is given twice; the first one is used\n"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find(id + ": warning: _CellList[1]._TiledObject._Id: editor id 300 is outside 0..215; the "
                                  "cell is an existing, empty cell\n"),
              std::string::npos)
        << out.str();
}

// A file that is not JSON reports where the text breaks.
TEST_F(LevelCheckerFolder, NotJsonNamesLineAndColumn) {
    const std::string file = Write("0009", "{\n\"_Width\": 3,\n\"_Height\": }\n");
    std::ostringstream out;
    EXPECT_EQ(LevelChecker(out).CheckPaths({file}), 1);
    EXPECT_NE(out.str().find(file + ": error: not JSON at line 3, column 12: Invalid value."), std::string::npos)
        << out.str();
}

}  // namespace
