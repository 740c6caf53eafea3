#include "app/SearchFileDir.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>

namespace {

const std::vector<std::string> kAnySuffix{""};

bool isFolder(DIR* parent, const char* name) {
  struct stat status {};
  return fstatat(dirfd(parent), name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(status.st_mode);
}

int firstFound(std::size_t preferred, std::size_t other) {
  const std::size_t position = preferred != std::string::npos ? preferred : other;
  return position == std::string::npos ? -1 : static_cast<int>(position);
}

}  // namespace

bool sortByFileName(const FileAttributeInfo& a, const FileAttributeInfo& b) { return a.name < b.name; }

SearchFileDir* SearchFileDir::getInstance() {
  if (!m_sSearchFileDir) m_sSearchFileDir = new SearchFileDir;
  return m_sSearchFileDir;
}

bool SearchFileDir::isHaveThisFile(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

bool SearchFileDir::isDir(const std::string& path) {
  DIR* folder = opendir(path.c_str());
  if (!folder) return false;
  closedir(folder);
  return true;
}

long SearchFileDir::getPathSize(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 ? status.st_size : 0;
}

void SearchFileDir::buildPath(const std::string& path) { mkdir(path.c_str(), 0755); }

void SearchFileDir::clearPath(const std::string& dir) {
  std::vector<FileAttributeInfo> entries;
  searchFileList(dir, entries, kAnySuffix, /*dirsOnly=*/false);
  for (const FileAttributeInfo& entry : entries) std::remove((dir + '/' + entry.name).c_str());
  buildPath(dir);
}

bool SearchFileDir::searchFileList(const std::string& dir, std::vector<FileAttributeInfo>& out,
                                   const std::vector<std::string>& suffixes, bool dirsOnly) {
  DIR* folder = opendir(dir.c_str());
  if (!folder) return false;
  while (const dirent* entry = readdir(folder)) {
    FileAttributeInfo info{.name = entry->d_name};
    if (info.name == "." || info.name == "..") continue;
    const auto matches = [&](const std::string& suffix) { return find_Last_mach(info.name, suffix); };
    if (isFolder(folder, entry->d_name)) {
      info.type = FileAttributeInfo::Directory;
    } else if (dirsOnly || std::ranges::none_of(suffixes, matches)) {
      continue;
    }
    fstatat(dirfd(folder), entry->d_name, &info.status, 0);
    out.push_back(std::move(info));
  }
  closedir(folder);
  std::ranges::sort(out, sortByFileName);
  return true;
}

bool SearchFileDir::find_Last_mach(const std::string& name, const std::string& suffix) {
  return suffix == "*.*" || (name.size() > suffix.size() && name.ends_with(suffix));
}

int SearchFileDir::getSeparatorPos(const std::string& path) {
  return firstFound(path.find('\\'), path.find('/'));
}

int SearchFileDir::getLastSeparatorPos(const std::string& path) {
  return firstFound(path.rfind('\\'), path.rfind('/'));
}

std::string SearchFileDir::getRealPath(const std::string& path) {
  return path.find("..") == std::string::npos ? path
                                              : std::filesystem::path(path).lexically_normal().string();
}

std::string SearchFileDir::cmd_system(const std::string& command) {
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "";
  std::string printed;
  std::array<char, 1023> piece;
  while (const std::size_t size = std::fread(piece.data(), 1, piece.size(), pipe))
    printed.append(piece.data(), size);
  pclose(pipe);
  return printed;
}

void SearchFileDir::initRootPath() {
  rootList.clear();
  searchFileList("/", rootList, kAnySuffix, /*dirsOnly=*/false);
}

bool SearchFileDir::isRootPath(std::string& path) const {
  path = getRealPath(path);
  return std::ranges::find(rootList, path, &FileAttributeInfo::name) != rootList.end();
}
