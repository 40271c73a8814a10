#pragma once
#include "engine/core/Component.h"

namespace qJ {

// Marks a zone of an editor scene's prop map; its layers lie below it.
class SceneZone : public eng::Component {
 public:
  int zoneNo = 0;

  template <class S>
  static void Describe(S& s) {
    s.Field("zoneNo", &SceneZone::zoneNo);
  }
};

}  // namespace qJ
