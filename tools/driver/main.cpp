/*
 * Turns a command line into one run of a script. main checks the arguments and picks the input;
 * drive prepares the surroundings, starts the driver and hands both to runScript. A server or data
 * folder that the options leave out is made for this run and ends with drive. Faulty usage gives
 * another exit code than a run that fails with an exception.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "tools/demo-shop/DemoShop.h"
#include "tools/driver/Driver.h"
#include "tools/driver/Script.h"
#include "tools/driver/TemporaryFolder.h"

namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

constexpr auto kHelp = R"(Usage: pelmora-drive [--server URL] [--data-dir DIR] [--size WxH] SCRIPT
Runs the app from its launch, without a window, and works it by the script ("-" reads the standard input).

  --server URL     the shop's whole base URL (default: a demo shop of its own)
  --data-dir DIR   where the app keeps its files (default: a temporary folder)
  --size WxH       the screen in pixels (default: 720x1280)

After each action the script waits for the shop's replies, and then for half a second.

"hold" keeps every reply from the app; "hold TEXT" keeps only the replies to requests whose URL or body
holds TEXT, and the others come as usual. Holds add up: after "hold A" and "hold B" the replies of both
are kept. While replies are kept, an action waits only until they have arrived. "release" ends every hold
and hands over all that is kept, in the order in which it arrived. "release TEXT" hands over, in that
order, only the kept replies whose request holds TEXT, and ends "hold TEXT"; every other hold goes on. So
"release A" after a bare "hold" hands over A's replies and keeps holding the rest, later replies to A
among them. A "release" that finds nothing to end or hand over fails.

One command a line; # starts a comment; double quotes go around an argument with spaces:
)";

// Returns the code it was given, so that main can report and leave in one statement.
int complain(const std::string& reason, int exitCode) {
  std::cerr << "pelmora-drive: " << reason << '\n';
  return exitCode;
}

void drive(desktop::Options options, std::istream& script) {
  // Outside a desktop session there is no such folder, and Qt would say so on every run.
  const driver::TemporaryFolder sessionFolder;
  // A folder that the session has already set is kept, because the call does not replace it.
  setenv("XDG_RUNTIME_DIR", sessionFolder.path().c_str(), /*replace=*/false);

  // The shop and the folder are declared ahead of the driver, since locals are destroyed in
  // reverse order: the driver goes first, while both still exist. The optionals stay empty when
  // the options name a server or a folder.
  std::optional<demo::DemoShop> shop;
  if (options.server.empty()) options.server = shop.emplace().baseUrl();
  std::optional<driver::TemporaryFolder> folder;
  if (options.dataDir.empty()) options.dataDir = folder.emplace().path();
  if (const std::string error = desktop::prepareDataFolder(options); !error.empty())
    throw driver::Failure(error);

  driver::Driver driver(options, &std::cout);
  driver.start();
  driver::runScript(script, driver, std::cout);
}

}  // namespace

int main(int argc, char** argv) try {
  const desktop::CommandLine line = desktop::parseCommandLine({argv + 1, argv + argc});
  if (!line.error.empty()) return complain(line.error, kBadUsage);
  if (line.wantsHelp) {
    // The list of commands comes from the table that runs them, so a new command shows up in the
    // help by itself.
    std::cout << kHelp << driver::commandSummary();
    return 0;
  }
  if (line.operands.size() != 1) return complain("needs one script; see --help", kBadUsage);

  const std::string& path = line.operands.front();
  std::ifstream file;
  if (path != "-") file.open(path);
  // A stream that was never opened counts as good, so "-" gets past the first test. Directories
  // need a test of their own, because on Linux opening one for reading can succeed.
  if (!file || std::filesystem::is_directory(path)) return complain("cannot read " + path, kBadUsage);
  // The file is open only if a path was given; after "-" the standard input is read.
  drive(line.options, file.is_open() ? file : std::cin);
  return 0;
} catch (const std::exception& error) {
  return complain(error.what(), kFailed);
}
