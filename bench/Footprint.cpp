#include "bench/Footprint.h"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <numeric>

#include "app/Pictures.h"
#include "bench/App.h"
#include "bench/Figure.h"
#include "bench/NoisePictures.h"
#include "bench/PaddedPictures.h"
#include "net/PictureCache.h"
#include "platform/engine/Director.h"

namespace bench {
namespace {

constexpr double kBytesPerMegabyte = 1e6;
constexpr double kMostMegabytes = 250;

// `key` is that of a size in /proc/self/status.
double statusMegabytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(key + ':')) return std::stod(line.substr(key.size() + 1)) * 1024 / kBytesPerMegabyte;
  }
  throw driver::Failure("the system does not tell " + key);
}

// Shows a leak sooner than the resident size, which first uses up the heap's free room.
double heapMegabytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / kBytesPerMegabyte;
}

void openAndClosePages(App& app, int count) {
  // A product, the search, the basket and the user centre.
  constexpr std::array kDoors{"5.90", pictures::kMagnifier, pictures::kTabBasket, pictures::kTabUser};
  const engine::Node* home = driver::frontNode();
  for (int page = 0; page < count; ++page) {
    app.tap(kDoors[page % kDoors.size()]);
    require(driver::frontNode() != home, "a page did not open");
    app.back();
    require(driver::frontNode() == home, "a page did not close");
  }
}

void printPageMemory(App& app) {
  constexpr int kPagesToFillCaches = 40;
  constexpr int kPages = 1000;
  // The demo shop's record of the requests takes some of this.
  constexpr double kFlatMegabytes = 2;
  app.showRows(LongCatalogue::kPageRows);
  openAndClosePages(app, kPagesToFillCaches);
  const double resident = statusMegabytes("VmRSS");
  const double heap = heapMegabytes();
  openAndClosePages(app, kPages);
  print({"Memory before 1,000 pages", resident, "MB"});
  print({"  its growth after them", statusMegabytes("VmRSS") - resident, "MB", kFlatMegabytes});
  print({"  the heap's growth", heapMegabytes() - heap, "MB", kFlatMegabytes});
}

// The milliseconds of each frame from the list's top to its end.
std::vector<double> scrollThrough(App& app) {
  using Clock = std::chrono::steady_clock;
  constexpr float kStep = 20;
  engine::ScrollView& list = app.list();
  std::vector<double> frames;
  for (float y = list.height() - list.getContainer()->height(); y <= 0; y += kStep) {
    const auto start = Clock::now();
    list.setOffset({0, y});
    require(app.frame(), "a frame was not painted");
    frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  return frames;
}

// The peak that follows is that of what comes from now on.
void forgetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

double folderMegabytes(const std::string& folder) {
  std::uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) bytes += entry.file_size();
  return static_cast<double>(bytes) / kBytesPerMegabyte;
}

void printPaddedPictureMemory(App& app) {
  constexpr int kRows = 100;
  const PaddedPictures pictures;
  app.setPictureFolder(pictures.folderUrl());
  forgetPeak();
  app.showRows(kRows);
  scrollThrough(app);
  print({"Peak memory through 100 rows of pictures padded to 32 MiB", statusMegabytes("VmHWM"), "MB",
         kMostMegabytes});
  print({"  the picture cache after them", folderMegabytes(PictureCache::folder()), "MB",
         static_cast<double>(PictureCache::kMostBytes) / kBytesPerMegabyte});
  app.setPictureFolder({});
}

// Noise is not made smaller by the re-encoding, so each picture that is kept costs a megabyte or more.
void printNoisePictureMemory(App& app) {
  constexpr int kRows = 1000;
  const NoisePictures pictures;
  app.setPictureFolder(pictures.folderUrl(), {NoisePictures::kSide, NoisePictures::kSide});
  forgetPeak();
  app.showRows(kRows);
  scrollThrough(app);
  // Those whose files had gone are there again.
  app.settle();
  app.requireRows(kRows);
  const engine::TextureCache& textures = engine::director().textures();
  print({"Peak memory through 1,000 rows of distinct 1,500×1,500 pictures of noise", statusMegabytes("VmHWM"),
         "MB", kMostMegabytes});
  print({"  the pictures' bytes kept in memory after them", textures.keptBytes() / kBytesPerMegabyte, "MB",
         engine::TextureCache::kMostKeptBytes / kBytesPerMegabyte});
  app.setPictureFolder({});
}

void printListMemory(App& app) {
  constexpr int kRows = 1000;
  forgetPeak();
  app.showRows(kRows);
  std::vector<double> frames = scrollThrough(app);
  std::ranges::sort(frames);
  const double mean = std::reduce(frames.begin(), frames.end()) / static_cast<double>(frames.size());
  print({"Peak memory through 1,000 rows", statusMegabytes("VmHWM"), "MB", kMostMegabytes});
  print({"  a frame on the way, on average", mean, "ms"});
  print({"  99 in 100 frames within", frames[frames.size() * 99 / 100], "ms"});
}

}  // namespace

void printFootprint(App& app) {
  printPaddedPictureMemory(app);
  printPageMemory(app);
  printListMemory(app);
  printNoisePictureMemory(app);
}

}  // namespace bench
