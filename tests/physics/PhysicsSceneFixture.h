#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsScene.h"
#include "tests/support/EngineTest.h"

namespace eng::test {

// A headless world with physics installed, the physics components registered, and templates
// read from text (or from the repository's content).
class PhysicsSceneFixture : public EngineTest {
 protected:
  PhysicsSceneFixture() {
    RegisterPhysicsComponents(world.Registry());
    scene = &InstallPhysics(world);
  }

  // A template read from JSON text under a made-up file name, then instantiated.
  SceneObject& Spawn(const std::string& json, const std::string& file = "Test.tpl.json") {
    ResourceFile f;
    f.path = "Test";
    f.location = file;
    for (char c : json) f.bytes.push_back(static_cast<std::byte>(c));
    auto t = TemplateAsset::Read(world.GetResources(), f, TemplateAsset::Shape::Template);
    EXPECT_TRUE(t) << "template did not load";
    templates_.push_back(t);
    return world.Instantiate(t->Root());
  }
  // The test yard of the game's content (floor top at y = 0, walls at +-20).
  SceneObject& Yard() {
    auto t = world.GetResources().Load<TemplateAsset>("Prefabs/TestYard");
    EXPECT_TRUE(t) << "no Prefabs/TestYard";
    templates_.push_back(t);
    return world.Instantiate(t->Root());
  }
  SceneObject* HitObject(const Vector3& origin, const Vector3& direction, uint32_t mask = Layers::kDefaultRaycast) {
    ColliderHit hit;
    return Physics::Raycast(origin, direction, hit, Physics::kInfinity, mask) ? hit.object.Get() : nullptr;
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

  PhysicsScene* scene = nullptr;

 private:
  std::vector<std::shared_ptr<TemplateAsset>> templates_;
};

inline void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace eng::test
