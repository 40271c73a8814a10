#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/ui/CallbackList.h"

namespace eng {

class SceneObject;

// Springs a panel's object to a local position on real time, moving the panel's clip offset the
// other way as a scroll view does, then switches itself off and runs `onFinished`.
class UISpringPanel : public Component {
 public:
  Vector3 target;               // local position
  float strength = 10.0f;       // higher is faster
  CallbackList<> onFinished;

  template <class S>
  static void Describe(S& s) {
    s.Field("target", &UISpringPanel::target).Field("strength", &UISpringPanel::strength);
  }

  // The object's spring (added when missing) started towards `position`; its finish list is
  // cleared.
  static UISpringPanel& Begin(SceneObject& panelObject, const Vector3& position, float strength);

  // `from` moved towards `to` as `strength` does over `deltaTime` (frame-rate independent).
  static Vector3 SpringLerp(Vector3 from, const Vector3& to, float strength, float deltaTime);

 protected:
  void OnFrame() override;
};

}  // namespace eng
