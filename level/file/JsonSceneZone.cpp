/*
 * Picks layers cumulatively by quality, in the order low, medium, high. The returned pointers
 * refer into this zone, so it must outlive them.
 */
#include "level/file/JsonSceneZone.h"

namespace qJ {

std::vector<const JsonSceneLayer*> JsonSceneZone::GetLoadLayer(QualityScene quality) const {
  const auto at = [](const std::optional<JsonSceneLayer>& layer) {
    return layer ? &*layer : nullptr;
  };
  switch (quality) {
    case QualityScene::Low:
      return {at(low)};
    case QualityScene::Medium:
      return {at(low), at(medium)};
    default:
      return {at(low), at(medium), at(high)};
  }
}

}  // namespace qJ
