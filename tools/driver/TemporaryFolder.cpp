/*
 * Ties the life of a folder under the system's temporary directory to that of an object.
 */
#include "tools/driver/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace driver {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "pelmora-XXXXXX") {
  // mkdtemp writes the name it has chosen over the six X, so path_ holds the real path from here
  // on.
  if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  // The error code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace driver
