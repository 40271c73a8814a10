#pragma once
#include <vector>

#include "level/file/JsonSceneEntity.h"
#include "level/file/QualityScene.h"

namespace qJ {

// The props of one zone at one quality.
struct JsonSceneLayer {
  QualityScene quality = QualityScene::Low;
  std::vector<JsonSceneEntity> entities;

  bool operator==(const JsonSceneLayer&) const = default;
  template <class S>
  static void Describe(S& s) {
    s.Field("quality", &JsonSceneLayer::quality).Field("entities", &JsonSceneLayer::entities);
  }
};

}  // namespace qJ
