// Measures the app's speed, or with --footprint its memory.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

#include "bench/App.h"
#include "bench/Benchmarks.h"
#include "bench/Footprint.h"
#include "bench/RatioReporter.h"

namespace {

constexpr int kBadUsage = 2;

void printHelp() {
  std::cout << "pelmora-bench measures the real pages' speed, as ratios to one copy of the frame buffer.\n"
               "With --footprint it measures their memory instead. Its other options:\n";
  benchmark::PrintDefaultHelp();
}

}  // namespace

int main(int argc, char** argv) try {
  // The median of several short runs stands a busy machine better than one long run. Taken in turns, the
  // runs of two measures that are compared share the machine's slow and fast spells. Later options win.
  char repetitions[] = "--benchmark_repetitions=9";
  char interleaving[] = "--benchmark_enable_random_interleaving=true";
  char seconds[] = "--benchmark_min_time=0.05";
  std::vector<char*> words{argv[0], repetitions, interleaving, seconds};
  words.insert(words.end(), argv + 1, argv + argc);
  int count = static_cast<int>(words.size());
  benchmark::Initialize(&count, words.data(), printHelp);
  const bool wantsFootprint = count == 2 && words[1] == std::string_view("--footprint");
  if (!wantsFootprint && benchmark::ReportUnrecognizedArguments(count, words.data())) return kBadUsage;

  // Outside a desktop session there is no such folder, and Qt would say so on every run.
  const driver::TemporaryFolder sessionFolder;
  setenv("XDG_RUNTIME_DIR", sessionFolder.path().c_str(), /*replace=*/false);
  bench::App app;
  if (wantsFootprint) {
    bench::printFootprint(app);
    return EXIT_SUCCESS;
  }
  bench::registerBenchmarks(app);
  bench::RatioReporter reporter;
  return benchmark::RunSpecifiedBenchmarks(&reporter) > 0 ? EXIT_SUCCESS : kBadUsage;
} catch (const std::exception& error) {
  std::cerr << "pelmora-bench: " << error.what() << '\n';
  return EXIT_FAILURE;
}
