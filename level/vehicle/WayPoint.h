#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace qJ {

// One point of a chain of way points laid out in a scene. A follower asks the point it heads
// for where to go: once it is close, the point hands it on to the next one. The point that
// marks itself as the start is kept where a follower can find the chain's head.
class WayPoint : public eng::Component {
 public:
  static constexpr float kReachDistance = 6.0f;  // closer than this, a follower moves on

  // --- settings (template) ---
  eng::Handle<eng::SceneObject> next;  // the following point; none at the chain's end
  bool isStart = false;

  // The chain's head: the last created point that marked itself as the start; none when gone.
  static eng::Handle<WayPoint> start;

  // Where a follower at `position` should head: this point, or, once the follower is within
  // reach of it, the next one (this point again at the chain's end).
  eng::Vector3 CalculateTargetPosition(const eng::Vector3& position) const;

  template <class S>
  static void Describe(S& s) {
    s.Field("next", &WayPoint::next).Field("isStart", &WayPoint::isStart);
  }

 protected:
  void OnCreate() override;
};

}  // namespace qJ
