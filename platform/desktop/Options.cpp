/*
 * Turns the program's arguments into Options and finds the folder for its files.
 * parseCommandLine() looks each option up in kOptions and lets that entry's reader check and store
 * the value; the first one refused ends the parse with an error. prepareDataFolder() makes the
 * folder that dataFolder() names and tests it.
 */
#include "platform/desktop/Options.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>

namespace desktop {
namespace {

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 4096;

std::optional<float> parseSide(std::string_view text) {
  int side = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  // Anything left over after the digits is refused. Without digits, or with too large a number,
  // from_chars leaves `side` at 0, which the lower limit refuses.
  if (end != text.data() + text.size() || side < kShortestSide || side > kLongestSide) return std::nullopt;
  return static_cast<float>(side);
}

bool readSize(const std::string& value, Options& options) {
  // Splits at the first x, so "720x1280x2" fails: its second part, "1280x2", is not wholly a
  // number.
  const std::size_t cross = value.find('x');
  if (cross == std::string::npos) return false;
  const auto width = parseSide(value.substr(0, cross));
  const auto height = parseSide(value.substr(cross + 1));
  if (!width || !height) return false;
  options.size = {*width, *height};
  return true;
}

bool readServer(const std::string& value, Options& options) {
  options.server = value;
  return (value.starts_with("http://") || value.starts_with("https://")) && !value.ends_with("://");
}

bool readDataDir(const std::string& value, Options& options) {
  options.dataDir = value;
  return !value.empty();
}

struct Option {
  std::string_view name;
  bool (*read)(const std::string& value, Options& options);
  const char* needs;
};

constexpr std::array kOptions{
    Option{"--server", readServer, "an http:// or https:// URL"},
    Option{"--data-dir", readDataDir, "a folder"},
    Option{"--size", readSize, "WxH, each from 100 to 4096"},
};

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size() && line.error.empty(); ++i) {
    const std::string& argument = arguments[i];
    const std::string name = argument.substr(0, argument.find('='));
    const auto option = std::ranges::find(kOptions, name, &Option::name);
    if (argument == "--help" || argument == "-h") {
      line.wantsHelp = true;
    } else if (argument == "-" || !argument.starts_with('-')) {
      line.operands.push_back(argument);
    } else if (option == kOptions.end()) {
      line.error = "unknown option " + name;
    } else {
      // The value follows the '=' or is the next argument, which ++i uses up. When there is
      // neither it is empty, and all three readers refuse that.
      const std::string value = name != argument         ? argument.substr(name.size() + 1)
                                : ++i < arguments.size() ? arguments[i]
                                                         : "";
      if (!option->read(value, line.options)) line.error = name + " needs " + option->needs;
    }
  }
  return line;
}

std::string dataFolder(const Options& options) {
  if (!options.dataDir.empty()) return options.dataDir;
  const std::string dataHome = environment("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME counts as unset, as the XDG specification asks.
  return (dataHome.starts_with('/') ? dataHome : environment("HOME") + "/.local/share") + "/pelmora";
}

std::string prepareDataFolder(const Options& options) {
  const std::string folder = dataFolder(options);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // An existing folder is no error to create_directories, so its permissions are tested here:
  // making files in a folder takes both write and search permission.
  if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
  return error ? "cannot use " + folder + " as the data folder: " + error.message() : "";
}

}  // namespace desktop
