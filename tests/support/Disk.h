// Whole files, read and written without the code under test. Both throw when they cannot.
#pragma once

#include <cstdint>
#include <string>
#include <thread>

std::string loadFile(const std::string& path);
// Makes the folders on the way.
void saveFile(const std::string& path, const std::string& bytes);

// Longer than any file that the app may read, yet it takes no room on the disk.
inline constexpr std::uintmax_t kVastFile = std::uintmax_t{40} << 30;
// The bytes, then spaces up to that length; past a megabyte, a hole, which reads as NULs.
void saveLongFile(const std::string& path, const std::string& bytes, std::uintmax_t length);
// How much this process has read from files and sockets so far.
std::uintmax_t bytesReadSoFar();

// A named pipe that hands its bytes to the first reader that opens it and then ends, as a file would read.
// The bytes fit the pipe's buffer, so that a pipe that nobody read from can be let go.
class FedPipe {
 public:
  FedPipe(std::string path, std::string bytes);
  ~FedPipe();
  FedPipe(const FedPipe&) = delete;
  FedPipe& operator=(const FedPipe&) = delete;

 private:
  std::string path_;
  std::thread feeder_;
};
