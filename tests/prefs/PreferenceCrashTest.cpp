// Kills a child process at random moments while it saves, many times over, and checks that the
// store it leaves always opens cleanly and holds exactly the last save it completed, or the one
// it was committing when killed.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "tests/prefs/CrashRecord.h"
#include "tests/prefs/LogCapture.h"
#include "tests/prefs/TempFolder.h"

extern char** environ;

namespace eng {
namespace {

// Every run kills the child this many times, however slow the machine: a round's length never
// decides how much is tested.
constexpr int kRounds = 100;
constexpr int kFirstSaveTimeoutMs = 10000;
constexpr int kMaxKillDelayUs = 4000;

// A running crash child and the read end of its report pipe.
struct Child {
  pid_t pid = -1;
  int reports = -1;
};

std::optional<Child> Spawn(const std::filesystem::path& file) {
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  std::string program = PREFS_CRASH_CHILD;
  std::string argument = file.string();
  char* argv[] = {program.data(), argument.data(), nullptr};
  Child child;
  const int spawned = posix_spawn(&child.pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    return std::nullopt;
  }
  child.reports = fds[0];
  return child;
}

// Reads counters from the pipe until EOF (or, with `untilFirst`, until one has arrived).
// Returns the last one, if any.
std::optional<std::int32_t> ReadReports(int fd, bool untilFirst) {
  std::optional<std::int32_t> last;
  std::vector<char> pending;
  char buffer[4096];
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, kFirstSaveTimeoutMs) <= 0) return last;
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) return last;
    pending.insert(pending.end(), buffer, buffer + got);
    std::size_t used = 0;
    for (; used + sizeof(std::int32_t) <= pending.size(); used += sizeof(std::int32_t)) {
      std::int32_t n = 0;
      std::memcpy(&n, pending.data() + used, sizeof n);
      last = n;
    }
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(used));
    if (untilFirst && last) return last;
  }
}

TEST(PreferenceCrash, KillDuringSavesNeverLosesACompletedSave) {
  TempFolder folder;
  const auto file = folder / "preferences.sqlite";
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> killDelayUs(0, kMaxKillDelayUs);
  std::int32_t stored = 0;
  for (int rounds = 0; rounds < kRounds; ++rounds) {
    const auto child = Spawn(file);
    ASSERT_TRUE(child) << "cannot start " << PREFS_CRASH_CHILD;
    // Wait for one completed save, so every kill lands inside the save loop.
    std::optional<std::int32_t> reported = ReadReports(child->reports, true);
    std::this_thread::sleep_for(std::chrono::microseconds(killDelayUs(random)));
    kill(child->pid, SIGKILL);
    int status = 0;
    waitpid(child->pid, &status, 0);
    if (const auto later = ReadReports(child->reports, false)) reported = later;
    close(child->reports);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << rounds << ": the child stopped by itself, status " << status;
    ASSERT_TRUE(reported) << "round " << rounds << ": the child completed no save";

    LogCapture log;
    const auto store = PreferenceStore::Open(file);
    ASSERT_TRUE(store->IsPersistent()) << "round " << rounds;
    ASSERT_TRUE(log.Errors().empty()) << "round " << rounds << ": " << log.Errors().front();
    const auto counter = CrashRecord::Read(*store);
    ASSERT_TRUE(counter) << "round " << rounds << ": the store holds a mix of two saves";
    // The save in flight at the kill may have committed before its report was written.
    EXPECT_GE(*counter, *reported) << "round " << rounds << ": a completed save was lost";
    EXPECT_LE(*counter, *reported + 1) << "round " << rounds;
    EXPECT_GT(*counter, stored) << "round " << rounds << ": the counter went backwards";
    stored = *counter;
  }
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
  }
}

}  // namespace
}  // namespace eng
