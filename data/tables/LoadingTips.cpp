/*
 * Draws a tip by collecting the weights in row order, so the position drawn is also the row's
 * position in the table.
 */
#include "data/tables/LoadingTips.h"

#include <vector>

#include "data/tables/WeightedPick.h"

namespace Database::PMConfig {

const LoadingTipsBean* LoadingTips::GetRandomBean() const {
  std::vector<int> weights;
  weights.reserve(ListBean().size());
  for (const LoadingTipsBean& row : ListBean()) weights.push_back(row.Weight);
  const auto picked = WeightedPick::Draw(weights);
  return picked ? &ListBean()[*picked] : nullptr;
}

}  // namespace Database::PMConfig
