#pragma once
#include <optional>
#include <vector>

#include "level/file/JsonSceneLayer.h"

namespace qJ {

// One zone of the prop map with its three quality layers, each of which may be absent.
struct JsonSceneZone {
  int zoneNo = 0;
  std::optional<JsonSceneLayer> low, medium, high;

  // The layers a quality loads: Low the low one; Medium low and medium; High (and any other
  // value) all three. Absent layers stay in the list as none.
  std::vector<const JsonSceneLayer*> GetLoadLayer(QualityScene quality) const;

  bool operator==(const JsonSceneZone&) const = default;
  template <class S>
  static void Describe(S& s) {
    s.Field("zoneNo", &JsonSceneZone::zoneNo).Field("low", &JsonSceneZone::low);
    s.Field("medium", &JsonSceneZone::medium).Field("high", &JsonSceneZone::high);
  }
};

}  // namespace qJ
