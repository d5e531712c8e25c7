/*
 * Starts a program through env in a temporary home, sends its two output streams to files there,
 * and collects its exit code. The constructor spawns the child, and Wait polls until the child is
 * reaped and keeps the code in _exitCode. Once that is set, signals are held back and further
 * waits return at once. The destructor kills and reaps a child that still runs.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <system_error>
#include <thread>

namespace zestivo {

using namespace std::chrono_literals;

std::filesystem::path BuiltProgram(std::string_view name) {
  // Climbs from the test program to the folder above its own: /build/tests/unit gives /build/name.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / name;
}

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
  // env replaces itself with the command, so _id is the command's own process and signals reach it
  // directly.
  std::vector<std::string> words = {"env", "--default-signal", "--chdir=" + _home.Path().string()};
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
    words.insert(words.end(), {"-u", name});
  }
  words.push_back("HOME=" + _home.Path().string());
  // These follow the removals and HOME, so a caller's DISPLAY or HOME wins.
  words.insert(words.end(), environment.begin(), environment.end());
  words.insert(words.end(), command.begin(), command.end());
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (_home / "stdout").c_str(), O_WRONLY | O_CREAT, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (_home / "stderr").c_str(), O_WRONLY | O_CREAT, 0600);
  const int error = posix_spawnp(&_id, "env", &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::system_error(error, std::generic_category(), "Cannot start " + command.at(0));
}

ChildProcess::~ChildProcess() {
  SendSignal(SIGKILL);
  Wait();
}

void ChildProcess::SendSignal(int number) const {
  // Once the child is reaped its number may belong to another process, so nothing is sent.
  if (!_exitCode) kill(_id, number);
}

std::optional<int> ChildProcess::Wait(std::chrono::seconds patience) {
  int status = 0;
  if (!_exitCode && Eventually([&] { return waitpid(_id, &status, WNOHANG) == _id; }, patience)) {
    // A child ended by SIGKILL, signal 9, gives 137.
    _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return _exitCode;
}

bool Eventually(const std::function<bool()>& condition, std::chrono::seconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

}  // namespace zestivo
