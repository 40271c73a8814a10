#pragma once
#include <deque>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "framework/singleton/SingletonBehaviour.h"

namespace qJ {

// Enemy soldiers kept for reuse: a freed soldier waits far off the map until it is obtained
// again, so a wave can bring soldiers back without building new ones. Placed in a scene.
class EnemyPool : public SingletonBehaviour<EnemyPool> {
 public:
  static constexpr float kParkedX = -10000.0f;  // where a freed soldier waits

  // --- per scene ---
  std::deque<eng::Handle<eng::SceneObject>> freeList;  // oldest first

  template <class S>
  static void Describe(S&) {}

  // The oldest freed soldier moved here, or a new one of a random look when none waits; none
  // (logged) when the look's template is missing.
  eng::SceneObject* Obtain(const eng::Vector3& position, const eng::Quaternion& rotation);
  // Parks the soldier off the map until it is obtained again.
  void Free(eng::SceneObject& object);
};

}  // namespace qJ
