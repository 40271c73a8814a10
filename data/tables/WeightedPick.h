#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace Database::PMConfig {

// Picks an entry by relative weights: a draw in [0, sum) lands on the first entry whose running
// total is greater than the draw, so every entry wins exactly as many draws as its weight. Weights
// below 0 count as 0; when every weight is 0 the first entry is picked.
class WeightedPick {
 public:
  // The entry a given draw lands on; none when there are no entries.
  static std::optional<std::size_t> Index(std::span<const int> weights, std::int64_t draw);
  // Draws from the engine's random generator.
  static std::optional<std::size_t> Draw(std::span<const int> weights);
  // The sum of the weights that count.
  static std::int64_t Total(std::span<const int> weights);
};

}  // namespace Database::PMConfig
