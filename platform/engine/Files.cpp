/*
 * Looks files up by name, and reads or replaces them whole. The look-up gives an empty path for a
 * missing file, on which readFile then fails with the system's error. Writing goes to a temporary
 * file that commit renames over the target. A failed write or commit closes and removes that file,
 * after which the writer is no longer open and further calls on it just return false.
 */
#include "platform/engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace engine {
namespace {

// Leftovers are known by this prefix alone, so no other file in a folder that gets cleaned up may
// begin with it.
constexpr auto kUnfinishedPrefix = ".saving-";

std::string asFolder(const std::string& path) { return path.ends_with('/') ? path : path + '/'; }

bool isFile(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::error_code lastError() { return {errno, std::generic_category()}; }

class RefusalCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "file"; }
  std::string message(int refusal) const override {
    return static_cast<FileRefusal>(refusal) == FileRefusal::NotRegular ? "not a regular file"
                                                                        : "longer than the app reads";
  }
};

// The open file of a regular file, or why there is none.
std::error_code openRegular(const std::string& path, std::size_t largest, int& file, std::size_t& size) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return lastError();
  if (!S_ISREG(status.st_mode)) return FileRefusal::NotRegular;
  // Without waiting, in case what lies there now is a pipe after all.
  file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (file < 0) return lastError();
  std::error_code error;
  if (fstat(file, &status) != 0) {
    error = lastError();
  } else if (!S_ISREG(status.st_mode)) {
    error = FileRefusal::NotRegular;
  } else if (static_cast<std::uintmax_t>(status.st_size) > largest) {
    error = FileRefusal::TooLong;
  }
  // The caller owns the descriptor only when no error comes back.
  if (error) close(file);
  size = static_cast<std::size_t>(status.st_size);
  return error;
}

bool writeAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    // A short write drops only what went out: after 5 of 8 bytes, the next round writes the last
    // 3. An interrupted one drops nothing and is tried again.
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

void Files::setFolders(const std::string& resources, const std::string& writable) {
  // Made absolute at once, so that a later change of the working directory does not move the
  // folders.
  resources_ = asFolder(std::filesystem::absolute(resources));
  writable_ = asFolder(std::filesystem::absolute(writable));
}

void Files::addSearchPath(const std::string& folder) {
  searchPaths_.push_back(asFolder(folder.starts_with('/') ? folder : resources_ + folder));
}

std::string Files::fullPath(const std::string& name) const {
  if (name.starts_with('/')) return isFile(name) ? name : "";
  for (const std::string& folder : searchPaths_) {
    if (isFile(folder + name)) return folder + name;
  }
  return isFile(resources_ + name) ? resources_ + name : "";
}

std::optional<std::string> Files::read(const std::string& name, std::size_t largest) const {
  return readFile(fullPath(name), largest);
}

std::error_code make_error_code(FileRefusal refusal) {
  // One object for the whole process, because an error code refers to its category and two
  // categories are equal only if they are the same object.
  static const RefusalCategory category;
  return {static_cast<int>(refusal), category};
}

std::optional<std::string> readFile(const std::string& path, std::size_t largest, std::error_code* why) {
  std::error_code unasked;
  std::error_code& error = why ? *why : unasked;
  int file = -1;
  std::size_t size = 0;
  error = openRegular(path, largest, file, size);
  if (error) return std::nullopt;
  // At its exact size, because a texture keeps these bytes. One that grows meanwhile is read as it was.
  std::string bytes(size, '\0');
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ::read(file, bytes.data() + done, size - done);
    // The file has become shorter since its size was taken; the result is cut to what was read.
    if (got == 0) break;
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = lastError();
      break;
    }
    done += static_cast<std::size_t>(got);
  }
  close(file);
  if (error) return std::nullopt;
  bytes.resize(done);
  return bytes;
}

// For "/data/a.txt" the temporary name is "/data/.saving-" and six characters. Staying in the
// target's folder keeps the rename within one file system; a path without a slash gives a name in
// the working directory.
FileWriter::FileWriter(const std::string& path, FileAccess access)
    // A short name of its own, because the target's may already be as long as a name can be.
    : path_(path), temporary_(path.substr(0, path.rfind('/') + 1) + kUnfinishedPrefix + "XXXXXX") {
  // mkstemp writes the chosen name back into temporary_ and lets only the owner read the file, so
  // OwnerOnly needs no further step.
  file_ = mkstemp(temporary_.data());
  if (file_ >= 0 && access == FileAccess::Everyone && fchmod(file_, 0644) != 0) discard();
}

FileWriter::~FileWriter() { discard(); }

bool FileWriter::write(std::string_view bytes) {
  if (isOpen() && !writeAll(file_, bytes)) discard();
  return isOpen();
}

bool FileWriter::commit(Durability durability) {
  if (!isOpen()) return false;
  // The bytes must reach the disk before the rename, or a power cut could leave the new name on
  // unwritten contents.
  const bool written = durability == Durability::Cached || fsync(file_) == 0;
  // Closes even after a failed flush, and leaves file_ at -1 so that the destructor does not close
  // it again.
  const bool closed = close(std::exchange(file_, -1)) == 0;
  if (written && closed && std::rename(temporary_.c_str(), path_.c_str()) == 0) return true;
  const int why = errno;
  std::remove(temporary_.c_str());
  errno = why;
  return false;
}

// Keeps errno, which tells why.
void FileWriter::discard() {
  if (!isOpen()) return;
  const int why = errno;
  close(std::exchange(file_, -1));
  std::remove(temporary_.c_str());
  errno = why;
}

bool writeFile(const std::string& path, std::string_view bytes, FileAccess access, Durability durability) {
  FileWriter file(path, access);
  return file.write(bytes) && file.commit(durability);
}

void removeUnfinishedFiles(const std::string& folder) {
  std::error_code ignored;
  // With an error code instead of exceptions, a folder that cannot be read gives the end iterator,
  // and the loop simply stops.
  for (std::filesystem::directory_iterator entry(folder, ignored), end; entry != end;
       entry.increment(ignored)) {
    if (isUnfinishedFile(entry->path().filename().string())) std::remove(entry->path().c_str());
  }
}

bool isUnfinishedFile(std::string_view name) { return name.starts_with(kUnfinishedPrefix); }

}  // namespace engine
