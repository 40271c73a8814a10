#include "data/tables/WeightedPick.h"

#include <algorithm>
#include <limits>

#include "engine/core/Random.h"

namespace Database::PMConfig {

std::int64_t WeightedPick::Total(std::span<const int> weights) {
  std::int64_t total = 0;
  for (const int w : weights) total += std::max(w, 0);
  return total;
}

std::optional<std::size_t> WeightedPick::Index(std::span<const int> weights, std::int64_t draw) {
  if (weights.empty()) return std::nullopt;
  std::int64_t running = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    running += std::max(weights[i], 0);
    if (running > draw) return i;
  }
  return 0;
}

std::optional<std::size_t> WeightedPick::Draw(std::span<const int> weights) {
  // The engine draws ints; a total beyond that range is cut, which only shortens the last entry.
  const std::int64_t total = std::min<std::int64_t>(Total(weights), std::numeric_limits<int>::max());
  const int draw = total > 0 ? eng::Random::Range(0, static_cast<int>(total)) : 0;
  return Index(weights, draw);
}

}  // namespace Database::PMConfig
