#include "data/model/InviteCodeGenerator.h"

namespace Database {

std::uint64_t InviteCodeGenerator::Next() {
  state_ += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t InviteCodeGenerator::Below(std::uint64_t bound) {
  if (bound == 0) return 0;
  // Draws below this threshold would favour the low values; 2^64 mod bound of them are dropped.
  const std::uint64_t threshold = (0 - bound) % bound;
  for (;;) {
    const std::uint64_t r = Next();
    if (r >= threshold) return r % bound;
  }
}

}  // namespace Database
