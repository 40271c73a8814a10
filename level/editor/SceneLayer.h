#pragma once
#include "engine/core/Component.h"
#include "level/file/QualityScene.h"

namespace qJ {

// Marks one quality layer of a zone in an editor scene; its props lie below it.
class SceneLayer : public eng::Component {
 public:
  QualityScene quality = QualityScene::Low;

  template <class S>
  static void Describe(S& s) {
    s.Field("quality", &SceneLayer::quality);
  }
};

}  // namespace qJ
