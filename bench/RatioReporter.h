// Follows the usual table with each benchmark's median as a ratio, beside its target. The ratios are of the
// main thread's processor time, which leaves out the waits for the shop and for other programs.
#pragma once

#include <benchmark/benchmark.h>

#include <map>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  std::map<std::string, double> times_;
};

}  // namespace bench
