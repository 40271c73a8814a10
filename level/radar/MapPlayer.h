#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace qJ {

// Turns a radar icon with its enemy's compass heading (the view's turn is not taken off: the
// radar turns the positions only).
class MapPlayer : public eng::Component {
 public:
  eng::Handle<eng::SceneObject> rotateTarget;  // whose heading the icon shows

  template <class S>
  static void Describe(S& s) {
    s.Field("rotateTarget", &MapPlayer::rotateTarget);
  }

 protected:
  void OnFrame() override;
};

}  // namespace qJ
