/*
 * Prints a figure as one aligned line, and adds a target and verdict only when it has a limit.
 */
#include "bench/Figure.h"

#include <cstdio>

namespace bench {

void print(const Figure& figure) {
  std::printf("%-38s %8.2f %-18s", figure.name.c_str(), figure.value, figure.unit.c_str());
  if (figure.limit) {
    std::printf(" target ≤ %-5g %s", *figure.limit, figure.value <= *figure.limit ? "met" : "MISSED");
  }
  std::printf("\n");
}

}  // namespace bench
