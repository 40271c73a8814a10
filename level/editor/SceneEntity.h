#pragma once
#include <string>

#include "engine/core/Component.h"

namespace qJ {

// Marks one prop of an editor scene with the object template it is made from.
class SceneEntity : public eng::Component {
 public:
  std::string prefabPath;
  bool bulletHole = false;  // the prop takes bullet holes, so it needs mesh colliders

  template <class S>
  static void Describe(S& s) {
    s.Field("prefabPath", &SceneEntity::prefabPath).Field("bulletHole", &SceneEntity::bulletHole);
  }
};

}  // namespace qJ
