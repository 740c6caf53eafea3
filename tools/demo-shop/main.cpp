// Runs the demo shop until it is interrupted.
#include <charconv>
#include <csignal>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include "tools/demo-shop/DemoShop.h"

namespace {

constexpr std::uint16_t kDefaultPort = 8720;

// No arguments mean the default port. Otherwise there must be exactly "--port" and a number;
// anything else gives nullopt, which main() answers with the usage text.
std::optional<std::uint16_t> portFrom(const std::vector<std::string_view>& arguments) {
  if (arguments.empty()) return kDefaultPort;
  if (arguments.size() != 2 || arguments[0] != "--port") return std::nullopt;
  std::uint16_t port = 0;
  const auto [end, error] = std::from_chars(arguments[1].begin(), arguments[1].end(), port);
  // An out-of-range number such as 70000 sets `error`. Comparing `end` refuses trailing
  // characters, as in "80x", where the parse itself succeeds.
  if (error != std::errc{} || end != arguments[1].end()) return std::nullopt;
  return port;
}

void runUntilInterrupted(int port) {
  // Blocked before the shop starts its threads, so that only sigwait receives them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  const demo::DemoShop shop{port};
  std::cout << shop.baseUrl() << "\nLog in as " << demo::kCustomerPhone << " with the password "
            << demo::kCustomerPassword << '.' << std::endl;
  int received = 0;
  // Either signal ends the wait. The function then returns normally, so the shop's destructor
  // runs, which it would not if the signal killed the process.
  sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) {
  const auto port = portFrom({argv + 1, argv + argc});
  if (!port) {
    std::cerr << "Usage: pelmora-demo-shop [--port N]\nThe default port is " << kDefaultPort
              << "; 0 takes any free port.\n";
    // Status 2 means a wrong command line, 1 a shop that could not run.
    return 2;
  }
  try {
    runUntilInterrupted(*port);
  } catch (const std::exception& error) {
    std::cerr << "pelmora-demo-shop: " << error.what() << '\n';
    return 1;
  }
}
