// posix_spawnp, a bounded wait, and a reaper thread for children that linger.
#include "platform/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cassert>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

extern char** environ;

namespace thalvane::platform {

namespace {

constexpr std::chrono::milliseconds kPollStep{10};

// Spawns the child; its pid, or -1 with error set.
pid_t spawn(const std::vector<std::string>& argv, std::string& error) {
  std::vector<char*> args;
  for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);  // our window and sound handles stay ours
  pid_t pid = -1;
  const int failure = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failure == 0) return pid;
  error = "cannot start " + argv[0] + ": " + std::strerror(failure);
  return -1;
}

// The child's status if it has ended; waits for nothing.
bool has_ended(pid_t pid, int& exit_status) {
  int status = 0;
  pid_t done;
  do done = ::waitpid(pid, &status, WNOHANG); while (done < 0 && errno == EINTR);
  if (done == 0) return false;
  if (done < 0) exit_status = 0;  // already reaped elsewhere: nothing more to learn
  else exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return true;
}

void reap_in_background(pid_t pid) {
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

}  // namespace

std::string ProgramRun::failure(const std::string& failed_action) const {
  if (took_it()) return "";
  if (outcome == Outcome::failed_to_start) return error;
  return failed_action + " (exit status " + std::to_string(exit_status) + ")";
}

ProgramRun run_program(const std::vector<std::string>& argv, Clock& clock, int patience_ms) {
  assert(!argv.empty());
  ProgramRun run;
  const pid_t pid = spawn(argv, run.error);
  if (pid < 0) return run;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(patience_ms);
  while (!has_ended(pid, run.exit_status)) {
    if (std::chrono::steady_clock::now() >= deadline) {
      reap_in_background(pid);
      run.outcome = ProgramRun::Outcome::still_running;
      return run;
    }
    // A virtual clock does not sleep: the real time step is made up here.
    const auto step_end = std::chrono::steady_clock::now() + kPollStep;
    clock.wait(static_cast<int>(kPollStep.count()));
    std::this_thread::sleep_until(step_end);
  }
  run.outcome = ProgramRun::Outcome::exited;
  return run;
}

}  // namespace thalvane::platform
