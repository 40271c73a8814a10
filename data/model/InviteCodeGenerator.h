#pragma once
#include <cstdint>

namespace Database {

// The generator that draws the valid invite numbers. Every install must draw the same numbers,
// so it is our own and defined here to the bit (a standard library's generators and
// distributions may differ between libraries): splitmix64, and bounded draws by rejection.
class InviteCodeGenerator {
 public:
  explicit InviteCodeGenerator(std::uint64_t seed) : state_(seed) {}

  // The next 64 random bits.
  std::uint64_t Next();
  // A uniform number in [0, bound); 0 when bound is 0.
  std::uint64_t Below(std::uint64_t bound);

 private:
  std::uint64_t state_;
};

}  // namespace Database
