#include "platform/engine/Files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

namespace engine {
namespace {

constexpr auto kUnfinishedPrefix = ".saving-";

std::string asFolder(const std::string& path) { return path.ends_with('/') ? path : path + '/'; }

bool isFile(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool writeAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

void Files::setFolders(const std::string& resources, const std::string& writable) {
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
  std::ifstream file(fullPath(name), std::ios::binary | std::ios::ate);
  const std::streamoff size = file.tellg();
  if (size < 0 || static_cast<std::uintmax_t>(size) > largest) return std::nullopt;
  // At its exact size, because a texture keeps these bytes.
  std::string bytes(static_cast<std::size_t>(size), '\0');
  file.seekg(0).read(bytes.data(), size);
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  return bytes;
}

FileWriter::FileWriter(const std::string& path, FileAccess access)
    // A short name of its own, because the target's may already be as long as a name can be.
    : path_(path), temporary_(path.substr(0, path.rfind('/') + 1) + kUnfinishedPrefix + "XXXXXX") {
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
  const bool written = durability == Durability::Cached || fsync(file_) == 0;
  const bool closed = close(std::exchange(file_, -1)) == 0;
  if (written && closed && std::rename(temporary_.c_str(), path_.c_str()) == 0) return true;
  std::remove(temporary_.c_str());
  return false;
}

void FileWriter::discard() {
  if (!isOpen()) return;
  close(std::exchange(file_, -1));
  std::remove(temporary_.c_str());
}

bool writeFile(const std::string& path, std::string_view bytes, FileAccess access, Durability durability) {
  FileWriter file(path, access);
  return file.write(bytes) && file.commit(durability);
}

void removeUnfinishedFiles(const std::string& folder) {
  std::error_code ignored;
  for (std::filesystem::directory_iterator entry(folder, ignored), end; entry != end;
       entry.increment(ignored)) {
    if (isUnfinishedFile(entry->path().filename().string())) std::remove(entry->path().c_str());
  }
}

bool isUnfinishedFile(std::string_view name) { return name.starts_with(kUnfinishedPrefix); }

}  // namespace engine
