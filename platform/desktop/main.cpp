// The program: checks its command line and runs the app in a window.
#include <QCoreApplication>
#include <cstdlib>
#include <iostream>

#include "platform/desktop/QuitOnSignal.h"
#include "platform/desktop/Runtime.h"
#include "platform/desktop/Window.h"

namespace {

constexpr int kBadUsage = 2;

constexpr auto kUsage = R"(Usage: pelmora [--server URL] [--data-dir DIR] [--size WxH]

  --server URL    the shop server's whole base URL (default: the build's)
  --data-dir DIR  where the login and the pictures are kept (default: $XDG_DATA_HOME/pelmora)
  --size WxH      the window's size, shrunk if the screen is smaller (default: 720x1280)
  --help          print this and exit

The mouse is the finger, the wheel scrolls and Escape goes back.
)";

int fail(const std::string& reason, int status = EXIT_FAILURE) {
  std::cerr << "pelmora: " << reason << '\n';
  return status;
}

bool hasDisplay() {
  return !(qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"));
}

int runInWindow(const desktop::Options& options) {
  desktop::Runtime runtime(options);
  const desktop::QuitOnSignal quitOnSignal;
  desktop::Window window(runtime, options.size);
  if (!runtime.launch()) return fail("the app could not start");
  window.show();
  return QCoreApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  const desktop::CommandLine line = desktop::parseCommandLine({argv + 1, argv + argc});
  if (!line.error.empty()) return fail(line.error + " (see --help)", kBadUsage);
  if (!line.operands.empty())
    return fail("unexpected argument " + line.operands[0] + " (see --help)", kBadUsage);
  if (line.wantsHelp) {
    std::cout << kUsage;
    return EXIT_SUCCESS;
  }

  if (const std::string error = desktop::prepareDataFolder(line.options); !error.empty()) return fail(error);
  if (!hasDisplay())
    return fail("there is no display; start it from a desktop session, or use pelmora-drive");
  return runInWindow(line.options);
}
