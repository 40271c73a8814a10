#pragma once
#include <cstdint>

namespace bench {

// A fixed pseudo-random sequence, so every run of a benchmark builds the same scene and asks
// the same questions.
class Sequence {
 public:
  float Next(float lo, float hi) {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return lo + (hi - lo) * static_cast<float>(state_ >> 40) / static_cast<float>(1ull << 24);
  }

 private:
  uint64_t state_ = 12345;
};

}  // namespace bench
