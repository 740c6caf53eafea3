/*
 * Writes the stores' files and reports a failed write with its reason and its cost.
 */
#include "store/StoreFile.h"

#include <cerrno>
#include <set>
#include <system_error>

#include "platform/engine/Log.h"

void tellUnsaved(const std::string& path, std::string_view why, std::string_view cost) {
  static std::set<std::string> told;
  std::string problem = "cannot write " + path + ": " + std::string(why) + "; " + std::string(cost);
  // The whole message is remembered, so the same file failing for another reason is told again.
  if (told.insert(problem).second) engine::logProblem(problem);
}

std::string tooLongForItsFile() {
  return "it would be longer than the " + std::to_string(kLargestRecord) + " bytes that are read back";
}

bool saveStoreFile(const std::string& path, std::string_view text, std::string_view cost,
                   engine::FileAccess access) {
  if (engine::writeFile(path, text, access)) return true;
  // errno is read straight after the failed write, before another call can replace it.
  tellUnsaved(path, std::generic_category().message(errno), cost);
  return false;
}
