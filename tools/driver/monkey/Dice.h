// Chance that a seed decides, alike with every standard library.
#pragma once

#include <iterator>
#include <random>

namespace driver {

class Dice {
 public:
  explicit Dice(unsigned seed) : engine_(seed) {}

  // From 0 to count - 1.
  int below(std::ptrdiff_t count) { return static_cast<int>(engine_() % count); }
  bool percent(int chance) { return below(100) < chance; }
  float between(float least, float most) {
    constexpr int kGrain = 10'000;
    return least + (most - least) * static_cast<float>(below(kGrain + 1)) / kGrain;
  }
  const auto& oneOf(const auto& choices) { return choices[below(std::ssize(choices))]; }

 private:
  std::mt19937 engine_;
};

}  // namespace driver
