/*
 * Stores one processor time under each benchmark's name as runs are reported, and at the end
 * divides pairs of them to compare with the targets. A target is left out unless both its times
 * are there.
 */
#include "bench/RatioReporter.h"

#include <array>
#include <ostream>

#include "bench/Figure.h"

namespace bench {
namespace {

struct Target {
  const char* name;
  double limit;
  const char* unit = "FrameCopy";
};

constexpr std::array kTargets{
    Target{"ScrollFrame/10", 8},
    Target{"ScrollFrame/1000", 8},
    Target{"ScrollFrame/1000", 1.5, "ScrollFrame/10"},
    Target{"UserCentreFrame", 8},
    Target{"IdleFrame/1000", 0.5},
    Target{"Tap/1000", 20},
    Target{"AppendPage/1000", 60},
};

}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    // With repetitions, only the median gets through; a single run has no aggregates and is taken
    // as it is.
    if (run.repetitions > 1 && run.aggregate_name != "median") continue;
    times_[run.run_name.str()] = run.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns({run});
  }
}

void RatioReporter::Finalize() {
  GetOutputStream() << std::endl;
  for (const auto& [name, limit, unit] : kTargets) {
    if (!times_.contains(name) || !times_.contains(unit)) continue;
    print({name, times_[name] / times_[unit], std::string("× ") + unit, limit});
  }
}

}  // namespace bench
