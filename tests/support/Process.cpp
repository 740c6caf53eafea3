/*
 * Runs a program with its three standard streams tied to files in a temporary folder, so output
 * can be read while it runs and no pipe can fill up and block it. The end is collected in reap(),
 * which the other methods share and which keeps the exit code.
 */
#include "tests/support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

#include "tests/support/Disk.h"

namespace {

constexpr int kSignalBase = 128;

}  // namespace

Process::Process(std::vector<std::string> commandLine, const std::string& input) {
  saveFile(fileOf(STDIN_FILENO), input);
  std::vector<char*> argv;
  // argv points into the strings of commandLine, which is a copy of its own and lives until the
  // spawn is done.
  for (std::string& word : commandLine) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&actions, stream, fileOf(stream).c_str(), O_RDWR | O_CREAT,
                                     S_IRUSR | S_IWUSR);
  }
  const int error = posix_spawnp(&id_, argv.front(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error) throw std::system_error(error, std::generic_category(), "cannot run " + commandLine.front());
}

Process::~Process() {
  // Asking first keeps the signal from going to an id that was already collected and may belong to
  // another process.
  if (!hasEnded()) kill(id_, SIGTERM);
  reap(0);
}

bool Process::hasEnded() {
  reap(WNOHANG);
  return exitCode_.has_value();
}

std::string Process::output() const { return loadFile(fileOf(STDOUT_FILENO)); }

std::string Process::errors() const { return loadFile(fileOf(STDERR_FILENO)); }

ProgramRun Process::finish() {
  reap(0);
  return {exitCode_.value(), output(), errors()};
}

void Process::reap(int waitOptions) {
  int status = 0;
  // With WNOHANG, waitpid returns 0 while the program runs, and exitCode_ stays empty.
  if (exitCode_ || TEMP_FAILURE_RETRY(waitpid(id_, &status, waitOptions)) != id_) return;
  // A program ended by SIGTERM, signal 15, gets 128 + 15 = 143, as in a shell.
  exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalBase + WTERMSIG(status);
}
