#pragma once
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavModule.h"
#include "engine/nav/NavScene.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/EngineTest.h"

namespace eng::test {

// A walled 20 x 20 floor cut in two along z = 0 by a wall with one doorway (x from 4 to 6), a
// platform 2.3 m up that no one can climb to, and a pillar on a layer the mesh leaves out.
class NavYard : public EngineTest {
 protected:
  static constexpr int kDecorLayer = 9;
  static constexpr float kDoorMinX = 4.0f;
  static constexpr float kDoorMaxX = 6.0f;
  static constexpr float kWallHalf = 0.2f;  // the middle wall's half thickness
  static inline const Vector3 kPlatform{-6.5f, 2.7f, 6.5f};

  NavYard() : nav(InstallNavigation(world)) {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    Box("North", {0, 1.25f, 10}, {20, 2.5f, 0.5f});
    Box("South", {0, 1.25f, -10}, {20, 2.5f, 0.5f});
    Box("East", {10, 1.25f, 0}, {0.5f, 2.5f, 20});
    Box("West", {-10, 1.25f, 0}, {0.5f, 2.5f, 20});
    Box("MiddleWest", {-3, 1.25f, 0}, {14, 2.5f, 2 * kWallHalf});
    Box("MiddleEast", {8, 1.25f, 0}, {4, 2.5f, 2 * kWallHalf});
    Box("Platform", kPlatform - Vector3{0, 0.2f, 0}, {4, 0.4f, 4});
    Box("Pillar", {0, 1, -5}, {2, 2, 2}).SetLayer(kDecorLayer);
  }

  SceneObject& Box(const char* name, const Vector3& centre, const Vector3& size) {
    SceneObject& o = world.CreateObject(name);
    o.SetPosition(centre);
    o.AddComponent<BoxCollider>().SetSize(size);
    return o;
  }
  bool BuildYard(const std::string& key = "yard") {
    return BuildOrReuseNavMesh(world, key, 1u << 0);
  }

  NavAgent& Agent(const char* name, const Vector3& at) {
    SceneObject& o = world.CreateObject(name);
    o.SetPosition(at);
    return o.AddComponent<NavAgent>();
  }
  static float Ground(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
  }
  // Inside the middle wall's band, away from the doorway (the agent's body would be in the wall).
  static bool InMiddleWall(const Vector3& p) {
    return std::fabs(p.z) < kWallHalf && (p.x < kDoorMinX || p.x > kDoorMaxX);
  }

  NavScene& nav;
};

}  // namespace eng::test
