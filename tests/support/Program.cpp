#include "tests/support/Program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <system_error>

#include "tests/support/Disk.h"
#include "tools/driver/TemporaryFolder.h"

namespace {

constexpr int kSignalBase = 128;

pid_t spawn(std::vector<std::string>& commandLine, const driver::TemporaryFolder& streams) {
  std::vector<char*> argv;
  for (std::string& word : commandLine) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    const std::string path = streams / std::to_string(stream);
    posix_spawn_file_actions_addopen(&actions, stream, path.c_str(), O_RDWR | O_CREAT, S_IRUSR | S_IWUSR);
  }
  pid_t child = 0;
  const int error = posix_spawn(&child, argv.front(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error) throw std::system_error(error, std::generic_category(), "cannot run " + commandLine.front());
  return child;
}

}  // namespace

std::ostream& operator<<(std::ostream& stream, const ProgramRun& run) {
  return stream << "exit code " << run.exitCode << '\n' << run.output << run.errors;
}

std::string buildFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path(); }

ProgramRun runProgram(const std::string& name, std::vector<std::string> arguments, const std::string& input) {
  const driver::TemporaryFolder streams;
  const auto file = [&](int stream) { return streams / std::to_string(stream); };
  saveFile(file(STDIN_FILENO), input);
  arguments.insert(arguments.begin(), buildFolder() + "/bin/" + name);

  const pid_t child = spawn(arguments, streams);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  return {WIFEXITED(status) ? WEXITSTATUS(status) : kSignalBase + WTERMSIG(status),
          loadFile(file(STDOUT_FILENO)), loadFile(file(STDERR_FILENO))};
}
