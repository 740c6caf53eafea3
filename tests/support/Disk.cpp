/*
 * Gives tests plain file access, files of a chosen length, a count of the bytes read and a pipe
 * that behaves like a file. Failures become exceptions, except inside the feeder thread, which
 * just stops. FedPipe starts that thread in its constructor and joins it in its destructor.
 */
#include "tests/support/Disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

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
  // The flush comes before the check, so that a write error that shows only when the buffer is
  // emptied is caught too.
  if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path);
}

void saveLongFile(const std::string& path, const std::string& bytes, std::uintmax_t length) {
  constexpr std::uintmax_t kMostSpaces = 1 << 20;
  // With 4 bytes and a length of 10 this is 6 spaces. For a length over the limit it is 0, and
  // resize_file alone stretches the file.
  const std::uintmax_t spaces = length > bytes.size() && length <= kMostSpaces ? length - bytes.size() : 0;
  saveFile(path, bytes + std::string(spaces, ' '));
  std::filesystem::resize_file(path, length);
}

std::uintmax_t bytesReadSoFar() {
  // The count runs from the start of the process, so only the difference between two calls tells
  // what a step has read.
  std::ifstream counts("/proc/self/io");
  for (std::string name; counts >> name;) {
    std::uintmax_t bytes = 0;
    counts >> bytes;
    if (name == "rchar:") return bytes;
  }
  throw std::runtime_error("cannot tell how much this process has read");
}

FedPipe::FedPipe(std::string path, std::string bytes) : path_(std::move(path)) {
  constexpr std::size_t kPipeBuffer = 64 * 1024;
  if (bytes.size() > kPipeBuffer) throw std::invalid_argument("more bytes than a pipe holds");
  if (mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("cannot make the pipe " + path_);
  feeder_ = std::thread([this, bytes = std::move(bytes)] {
    // A reader that leaves early makes the write fail instead of ending the process.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
    const int end = open(path_.c_str(), O_WRONLY | O_CLOEXEC);  // Waits for a reader.
    if (end < 0) return;
    for (std::size_t done = 0; done < bytes.size();) {
      const ssize_t written = write(end, bytes.data() + done, bytes.size() - done);
      if (written <= 0) break;
      done += static_cast<std::size_t>(written);
    }
    close(end);
  });
}

// A reader of its own lets the feeder's open return, if nobody else came.
FedPipe::~FedPipe() {
  // Opening without blocking succeeds even when there is no writer. The end stays open until after
  // the join, because a feeder that had not reached its own open yet would otherwise wait forever.
  const int reader = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  feeder_.join();
  if (reader >= 0) close(reader);
}
