/*
 * Draws random numbers from one global generator, so every caller advances the same sequence. The
 * same seed followed by the same calls gives the same results.
 */
#include "engine/core/Random.h"

#include <random>

namespace eng {
namespace {

// splitmix64 seeding into xoshiro128** state: small, fast and fully specified.
struct Generator {
  // Without a call to InitState or Randomize, each run starts from these words and repeats the
  // same sequence. The state must not be all zero, or Next would return zero for ever.
  std::uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x85A308D3u};

  static std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
  std::uint32_t Next() {
    const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
  }
  void Seed(std::uint64_t seed) {
    for (auto& word : s) {
      seed += 0x9E3779B97F4A7C15ull;
      std::uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      word = static_cast<std::uint32_t>(z ^ (z >> 31));
    }
  }
};

Generator& Global() {
  static Generator g;
  return g;
}

}  // namespace

void Random::InitState(std::uint64_t seed) { Global().Seed(seed); }

void Random::Randomize() {
  std::random_device device;
  InitState((static_cast<std::uint64_t>(device()) << 32) ^ device());
}

std::uint32_t Random::NextUInt() { return Global().Next(); }

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty or reversed range returns the minimum and draws nothing, so the sequence doesn't
  // advance.
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first, since the span of two ints can exceed an int. With a span of 6, a draw of
  // 0x80000000 gives 3.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Multiply-shift keeps the draw unbiased enough for gameplay and fully defined.
  const std::uint64_t r = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32;
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(r));
}

// The 24 bits kept fit a float exactly. Dividing by 2^24 - 1 makes both 0 and 1 reachable.
float Random::Value() { return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace eng
