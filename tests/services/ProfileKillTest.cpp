// The profile survives being killed at any moment: a writer saves whole
// profiles in a loop and is killed with SIGKILL at random moments, again
// and again on the same folder. After every kill the profile loads, and it
// is exactly the last save the writer reported finished or the one it was
// writing: never an older one, never a mix of two.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>

#include "services/ProfileStoreHelpers.h"
#include "tools/profilewriter/ProfileGeneration.h"

namespace {

using plimbo_test::TempDir;
using profiletest::ProfileOnFile;
using Origin = GameManager::Origin;

constexpr int kKills = 220;
// Each writer is killed after 0 to 2 reported saves and then a random part
// of about one more save's time, so kills land before, inside and between
// saves on a fast machine as on a slow one (sanitizers, a busy disk).
constexpr int kMaxSavesBeforeKill = 2;

struct Writer {
    pid_t pid = -1;
    int output = -1;  // read end of its standard output
};

Writer StartWriter(const std::string& folder) {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::execl(PLIMBO_PROFILE_WRITER, PLIMBO_PROFILE_WRITER, folder.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    return {pid, pipeFds[0]};
}

// What the writer wrote until `text` holds `lines` line breaks, or until it
// closed its end (lines < 0: to the end).
std::string ReadLines(int fd, int lines, std::string text = {}) {
    char buffer[4096];
    while (lines < 0 || std::count(text.begin(), text.end(), '\n') < lines) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    return text;
}

// The last generation in the writer's lines ("ready", then one number per
// completed save); `previous` when it finished none.
int LastReported(const std::string& text, int previous) {
    const size_t end = text.rfind('\n');
    if (end == std::string::npos) return previous;
    const size_t start = text.rfind('\n', end - 1);
    const std::string last = text.substr(start == std::string::npos ? 0 : start + 1, end - start - 1);
    return last == "ready" ? previous : std::stoi(last);
}

TEST(ProfileKillTest, EveryKillLeavesTheLastSaveOrTheOneInFlight) {
    TempDir dir;
    const std::string folder = dir.path().string();
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> savesFirst(0, kMaxSavesBeforeKill);
    std::uniform_real_distribution<double> partOfASave(0.0, 1.5);
    double saveSeconds = 0.002;  // measured as the writers go

    int onDisk = 0;  // generation in the file after the last kill; 0 before the first save
    int inFlight = 0, completedOnly = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const Writer writer = StartWriter(folder);
        ASSERT_GT(writer.pid, 0);
        const int saves = savesFirst(random);
        std::string said = ReadLines(writer.output, 1);  // "ready": the profile is open
        const auto opened = std::chrono::steady_clock::now();
        said = ReadLines(writer.output, 1 + saves, said);
        if (saves > 0) {
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - opened;
            saveSeconds = 0.8 * saveSeconds + 0.2 * took.count() / saves;
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(partOfASave(random) * saveSeconds));
        ::kill(writer.pid, SIGKILL);
        int status = 0;
        ::waitpid(writer.pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own, status " << status << ": " << said;
        const int reported = LastReported(ReadLines(writer.output, -1, said), onDisk);
        ::close(writer.output);

        ProfileOnFile p(folder + "/settings.dat", 0);
        const Origin origin = p.open();
        const int loaded = origin == Origin::Fresh ? 0 : p.profile().get_Coins();
        SCOPED_TRACE("kill " + std::to_string(kill) + ": reported " + std::to_string(reported) + ", loaded " +
                     std::to_string(loaded));
        ASSERT_TRUE(origin == Origin::Stored || (origin == Origin::Fresh && reported == 0));
        ASSERT_TRUE(loaded == reported || loaded == reported + 1);
        if (loaded > 0) {
            const std::vector<std::string> torn = profilewriter::DiffersFromGeneration(p.profile(), loaded);
            ASSERT_TRUE(torn.empty()) << "torn profile, first wrong field: " << torn.front();
        }
        (loaded == reported ? completedOnly : inFlight) += 1;
        onDisk = loaded;
    }
    // The writer really saved, and kills landed while it did.
    EXPECT_GE(onDisk, kKills / 2);
    EXPECT_GT(inFlight, 0);
    std::printf(
        "profile kill test: %d kills, %d saves; every load was the last completed save (%d) or the one in "
        "flight (%d)\n",
        kKills, onDisk, completedOnly, inFlight);
}

}  // namespace
