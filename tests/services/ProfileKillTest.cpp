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
// Up to this long after the start: early kills land in the first open,
// later ones in the middle of a save.
constexpr int kMaxLifeMicroseconds = 12'000;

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

// The last whole number the writer reported; `previous` when none.
int LastReported(int fd, int previous) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    const size_t end = text.rfind('\n');
    if (end == std::string::npos) return previous;
    const size_t start = text.rfind('\n', end - 1);
    return std::stoi(text.substr(start == std::string::npos ? 0 : start + 1, end));
}

TEST(ProfileKillTest, EveryKillLeavesTheLastSaveOrTheOneInFlight) {
    TempDir dir;
    const std::string folder = dir.path().string();
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> life(0, kMaxLifeMicroseconds);

    int onDisk = 0;  // generation in the file after the last kill; 0 before the first save
    int inFlight = 0, completedOnly = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const Writer writer = StartWriter(folder);
        ASSERT_GT(writer.pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(life(random)));
        ::kill(writer.pid, SIGKILL);
        int status = 0;
        ::waitpid(writer.pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own, status " << status;
        const int reported = LastReported(writer.output, onDisk);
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
    std::printf("profile kill test: %d kills, %d saves; every load was the last completed save (%d) or the one in "
                "flight (%d)\n",
                kKills, onDisk, completedOnly, inFlight);
}

}  // namespace
