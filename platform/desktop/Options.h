// What a run of the app can be told from outside, and the command line that says it.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Geometry.h"

namespace desktop {

struct Options {
  std::string server;   // The whole base URL; empty for the build's own.
  std::string dataDir;  // Empty for the user's XDG data folder.
  engine::Size size{720, 1280};
  bool headless = false;
};

struct CommandLine {
  Options options;
  bool wantsHelp = false;
  std::vector<std::string> operands;  // What is no option; "-" is one.
  std::string error;                  // One line about the first bad option; empty when all are good.
};

// Reads --server URL, --data-dir DIR, --size WxH (each also as --name=value) and --help.
// `arguments` leaves out the program's name.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The folder that these options keep the app's files in.
std::string dataFolder(const Options& options);
// Makes that folder if it is missing. One line about why it cannot be used; empty when it can.
std::string prepareDataFolder(const Options& options);

}  // namespace desktop
