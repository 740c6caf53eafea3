#include "platform/desktop/Threads.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

namespace desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A thread ends within microseconds of its last work, so this wait is short, and not worth a busy loop.
constexpr auto kPollInterval = 1ms;

bool await(const std::function<bool()>& done, std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
  return true;
}

}  // namespace

std::vector<std::string> otherThreads() {
  const std::string self = std::to_string(gettid());
  std::vector<std::string> names;
  std::error_code gone;  // A thread may end while the folder is read.
  for (const fs::directory_entry& task : fs::directory_iterator("/proc/self/task", gone)) {
    if (task.path().filename() == self) continue;
    std::ifstream file(task.path() / "comm");
    std::string name;
    if (std::getline(file, name)) names.push_back(name);
  }
  return names;
}

bool awaitEndOfThreads(std::string_view name, std::chrono::milliseconds patience) {
  return await([name] { return std::ranges::count(otherThreads(), name) == 0; }, patience);
}

bool awaitOnlyThread(std::chrono::milliseconds patience) {
  return await([] { return otherThreads().empty(); }, patience);
}

}  // namespace desktop
