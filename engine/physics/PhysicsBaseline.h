#pragma once
#include "engine/math/Vector3.h"

namespace eng {
class PhysicsWorld;

// The physics library's own closest-hit ray on a world's objects, with none of our filtering:
// the yardstick the benchmarks hold PhysicsWorld::Raycast against.
class PhysicsBaseline {
 public:
  // True on a hit; the hit point goes to hitPoint. exactConvexTest picks the library's exact
  // ray-versus-convex test (the one our queries use) over its default approximate one.
  static bool NativeClosestRay(const PhysicsWorld& world, const Vector3& from, const Vector3& to,
                               Vector3& hitPoint, bool exactConvexTest = false);
};

}  // namespace eng
