/*
 * Turns a list of paths into a printed problem report and an exit status. CheckPaths sends files
 * through LevelDataMetaSerializer::ReadFile and hands each problem list to Report, which prints it
 * and adds to the counters. A path that gives no file to read gets a one-entry list from
 * SingleError, so it goes through Report as well and fails the run like a broken file.
 */
#include "game/level/LevelChecker.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "game/level/LevelDataMetaSerializer.h"
#include "game/level/LevelProblemList.h"

namespace fs = std::filesystem;

namespace {

std::vector<LevelProblem> SingleError(const std::string& file, std::string message) {
    LevelProblemList problems(file);
    problems.Error("", std::move(message));
    return problems.TakeProblems();
}

}  // namespace

// The extension needs something before it: "a.json" and "0001" pass, ".json" (size 5) does not.
// The empty name is ruled out separately because all_of is true for an empty range.
bool LevelChecker::IsLevelFileName(const std::string& fileName) {
    if (fileName.size() > 5 && fileName.compare(fileName.size() - 5, 5, ".json") == 0) return true;
    return !fileName.empty() &&
           std::all_of(fileName.begin(), fileName.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> LevelChecker::CollectLevelFiles(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code error;
    // With an error code, a folder that cannot be opened ends the walk instead of throwing, and a
    // failure midway keeps the files found so far.
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError) && IsLevelFileName(it->path().filename().string())) {
            files.push_back(it->path().string());
        }
    }
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<LevelProblem> LevelChecker::CheckFile(const std::string& path) {
    return LevelDataMetaSerializer::ReadFile(path).problems;
}

void LevelChecker::Report(const std::vector<LevelProblem>& problems) {
    ++files_;
    bool hasError = false;
    for (const LevelProblem& problem : problems) {
        out_ << problem.ToString() << '\n';
        if (problem.IsError()) {
            ++errors_;
            hasError = true;
        } else {
            ++warnings_;
        }
    }
    // A file with three errors adds three to errors_ but one here, and the exit status rests on
    // this count.
    if (hasError) ++filesWithErrors_;
}

int LevelChecker::CheckPaths(const std::vector<std::string>& paths) {
    if (paths.empty()) {
        out_ << "level check: no file or folder given\n";
        return 1;
    }
    for (const std::string& path : paths) {
        std::error_code error;
        if (fs::is_directory(path, error)) {
            const std::vector<std::string> files = CollectLevelFiles(path);
            if (files.empty()) Report(SingleError(path, "the folder holds no level files"));
            for (const std::string& file : files) Report(CheckFile(file));
        } else if (fs::exists(path, error)) {
            Report(CheckFile(path));
        } else {
            Report(SingleError(path, "no such file or folder"));
        }
    }
    out_ << "level check: " << files_ << (files_ == 1 ? " file, " : " files, ") << errors_
         << (errors_ == 1 ? " error, " : " errors, ") << warnings_ << (warnings_ == 1 ? " warning" : " warnings")
         << '\n';
    return filesWithErrors_ > 0 ? 1 : 0;
}
