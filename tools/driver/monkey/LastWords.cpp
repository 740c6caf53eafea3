#include "tools/driver/monkey/LastWords.h"

#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <tuple>
#include <utility>

namespace driver {
namespace {

// Longer than a request can stay silent.
constexpr unsigned kHangSeconds = 60;

std::array<char, 200> words;
std::size_t length = 0;

// Safe in a signal handler.
void speak() { std::ignore = write(STDERR_FILENO, words.data(), std::exchange(length, 0)); }

// AddressSanitizer catches the fatal signals itself, and reports them with a stack trace.
void catchFatalSignals([[maybe_unused]] void (*handler)(int)) {
#ifndef __SANITIZE_ADDRESS__
  for (const int fatal : {SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSEGV}) std::signal(fatal, handler);
#endif
}

void speakAndDie(int fatal) {
  speak();
  std::signal(fatal, SIG_DFL);
  std::raise(fatal);
}

}  // namespace

LastWords::LastWords() {
  catchFatalSignals(speakAndDie);
  std::signal(SIGALRM, [](int) { std::abort(); });
}

LastWords::~LastWords() {
  alarm(0);
  length = 0;
  std::signal(SIGALRM, SIG_DFL);
  catchFatalSignals(SIG_DFL);
}

void LastWords::renew(const std::string& line) {
  length = (line + '\n').copy(words.data(), words.size());
  alarm(kHangSeconds);
}

}  // namespace driver

// The sanitizers call these before each report.
extern "C" void __asan_on_error() { driver::speak(); }
extern "C" void __ubsan_on_report() { driver::speak(); }
