#pragma once
#include <cstdint>

namespace eng {

// The reseedable global random generator. Its draws are fully defined here (not by a standard
// library's distributions), so a seed gives the same sequence on every build.
class Random {
 public:
  static void InitState(std::uint64_t seed);
  // Seeds from the operating system's entropy.
  static void Randomize();
  // An int in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1].
  static float Value();
  static std::uint32_t NextUInt();
};

}  // namespace eng
