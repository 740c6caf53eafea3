#include "tests/support/Disk.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

std::string loadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(file), {}};
}

void saveFile(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream file(path, std::ios::binary);
  if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path);
}

void saveLongFile(const std::string& path, const std::string& bytes, std::uintmax_t length) {
  constexpr std::uintmax_t kMostSpaces = 1 << 20;
  const std::uintmax_t spaces = length > bytes.size() && length <= kMostSpaces ? length - bytes.size() : 0;
  saveFile(path, bytes + std::string(spaces, ' '));
  std::filesystem::resize_file(path, length);
}

std::uintmax_t bytesReadSoFar() {
  std::ifstream counts("/proc/self/io");
  for (std::string name; counts >> name;) {
    std::uintmax_t bytes = 0;
    counts >> bytes;
    if (name == "rchar:") return bytes;
  }
  throw std::runtime_error("cannot tell how much this process has read");
}
