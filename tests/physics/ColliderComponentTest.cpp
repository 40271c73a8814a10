#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/physics/PhysicsSceneFixture.h"

namespace eng::test {
namespace {

using Colliders = PhysicsSceneFixture;

// A soldier's skeleton as the exporter writes it: bone X runs along the bone, the spine is
// turned so its chain points up. Spine1 sits at (0, 1.4, 0) with its box up to y 1.735, the
// head bone at (0, 1.8, 0); the head box (centre -0.1 along the bone) spans y 1.575..1.825.
// Rays at y 1.76 meet the head only, on its flat face (box edges are rounded by 4 cm).
constexpr const char* kSoldier = R"({
  "name": "Soldier", "tag": "Enemy",
  "children": [ { "name": "enemy", "children": [ { "name": "Bip001", "position": [0, 1, 0], "children": [
    { "name": "Bip001 Pelvis", "children": [ { "name": "Bip001 Spine", "position": [0, 0.1, 0], "rotation": [0, 0, 90],
      "children": [ { "name": "Bip001 Spine1", "position": [0.3, 0, 0],
        "components": [ { "type": "BoxCollider", "size": [0.67, 0.3, 0.4] } ],
        "children": [ { "name": "Bip001 Neck", "position": [0.3, 0, 0],
          "children": [ { "name": "Bip001 Head", "position": [0.1, 0, 0],
            "components": [ { "type": "BoxCollider", "size": [0.25, 0.2, 0.2], "centre": [-0.1, 0, 0] } ] } ] } ] } ] } ] } ] } ] } ]
})";
constexpr const char* kNeck = "enemy/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck";
constexpr const char* kHead = "enemy/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 Head";
constexpr const char* kSpine = "enemy/Bip001/Bip001 Pelvis/Bip001 Spine";

SceneObject& Wall(World& world, const char* name, const Vector3& position, int layer = Layers::kDefault) {
  SceneObject& o = world.CreateObject(name);
  o.SetPosition(position);
  o.SetLayer(layer);
  o.AddComponent<BoxCollider>().SetSize({4, 4, 0.2f});
  return o;
}

TEST_F(Colliders, BoneCollidersFollowTheirBonesAndHitsNameTheColliderAndObject) {
  SceneObject& soldier = Spawn(kSoldier);
  SceneObject* head = soldier.FindChild(kHead);
  ASSERT_NE(head, nullptr);

  ColliderHit hit;
  ASSERT_TRUE(Physics::Raycast({-5, 1.76f, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.object.Get(), head);
  EXPECT_EQ(hit.collider.Get(), head->GetComponent<BoxCollider>());
  EXPECT_EQ(&hit.object->Root(), &soldier);
  ExpectNear(hit.point, {-0.1f, 1.76f, 0});
  ExpectNear(hit.normal, {-1, 0, 0});
  EXPECT_NEAR(hit.distance, 4.9f, 1e-3f);

  // Moving a bone moves the colliders below it, seen by the very next query.
  soldier.FindChild(kNeck)->SetLocalPosition({0.3f, 0, 2});
  EXPECT_EQ(HitObject({-5, 1.76f, 0}, {1, 0, 0}), nullptr);
  EXPECT_EQ(HitObject({-5, 1.76f, 2}, {1, 0, 0}), head);

  // Turning a bone turns the chain: with the spine straight the chain runs along +X and the
  // head box spans x 0.475..0.725 at y 1.1 (the spine box ends at x 0.635).
  soldier.FindChild(kNeck)->SetLocalPosition({0.3f, 0, 0});
  soldier.FindChild(kSpine)->SetLocalRotation(Quaternion::Identity());
  ASSERT_TRUE(Physics::Raycast({0.66f, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.object.Get(), head);
  EXPECT_NEAR(hit.point.y, 1.2f, 1e-3f);
}

TEST_F(Colliders, LayerMasksSkipIgnoreRaycastByDefaultAndFollowTheObjectsLayer) {
  SceneObject& ignored = Wall(world, "Ignored", {0, 0, 2}, Layers::kIgnoreRaycast);
  SceneObject& onLayer8 = Wall(world, "Layer8", {0, 0, 4}, 8);
  SceneObject& plain = Wall(world, "Plain", {0, 0, 6});
  struct Case {
    uint32_t mask;
    SceneObject* expected;
  };
  const Case cases[] = {
      {Layers::kDefaultRaycast, &onLayer8},
      {Layers::kAll, &ignored},
      {1u << Layers::kDefault, &plain},
      {Layers::Mask({"Default", "Ignore Raycast"}), &ignored},
      {1u << 8, &onLayer8},
      {0u, nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(HitObject({0, 0, 0}, {0, 0, 1}, c.mask), c.expected) << "mask " << c.mask;

  // The layer is the object's, read again at every query.
  onLayer8.SetLayer(Layers::kIgnoreRaycast);
  EXPECT_EQ(HitObject({0, 0, 0}, {0, 0, 1}), &plain);
  EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 5.5f}));
  EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 5.5f}, Layers::kAll));

  const std::vector<ColliderHit> all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, Layers::kAll);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].object.Get(), &ignored);
  EXPECT_EQ(all[2].object.Get(), &plain);
}

TEST_F(Colliders, LossyScaleMultipliesSizesAndCentres) {
  struct Case {
    const char* what;
    Vector3 parentScale;
    Vector3 childPosition;
    Vector3 childScale;
    float hitX;  // a ray from x = -10 along +X at y = 0
  };
  const Case cases[] = {
      {"own uneven scale", {1, 1, 1}, {0, 0, 0}, {2, 1, 1}, -1.0f},
      {"parent scale moves and grows", {2, 2, 2}, {1, 0, 0}, {1, 1, 1}, 1.0f},
      {"mirrored parent", {-1, 1, 1}, {1, 0, 0}, {1, 1, 1}, -1.5f},
      {"product of both", {2, 1, 1}, {0, 0, 0}, {0.5f, 1, 1}, -0.5f},
  };
  for (const Case& c : cases) {
    SceneObject& parent = world.CreateObject("Parent");
    parent.SetLocalScale(c.parentScale);
    SceneObject& child = world.CreateObject("Child", &parent);
    child.SetLocalPosition(c.childPosition);
    child.SetLocalScale(c.childScale);
    child.AddComponent<BoxCollider>();
    ColliderHit hit;
    ASSERT_TRUE(Physics::Raycast({-10, 0, 0}, {1, 0, 0}, hit)) << c.what;
    EXPECT_NEAR(hit.point.x, c.hitX, 1e-3f) << c.what;
    world.Destroy(&parent);
    Step();
  }

  // A scale changed at run time is seen by the next query, and so are a new size and centre.
  SceneObject& box = world.CreateObject("Box");
  auto& collider = box.AddComponent<BoxCollider>();
  box.SetLocalScale({4, 1, 1});
  EXPECT_NEAR(Physics::RaycastAll({-10, 0, 0}, {1, 0, 0}).at(0).point.x, -2.0f, 1e-3f);
  collider.SetSize({2, 1, 1});
  collider.SetCentre({1, 0, 0});
  EXPECT_NEAR(Physics::RaycastAll({-10, 0, 0}, {1, 0, 0}).at(0).point.x, 0.0f, 1e-3f);
}

TEST_F(Colliders, DeactivatingAnObjectTakesAllColliderBelowItOutOfQueries) {
  SceneObject& soldier = Spawn(kSoldier);
  SceneObject* head = soldier.FindChild(kHead);
  SceneObject& crate = world.CreateObject("Crate");
  crate.SetPosition({0, 0, 5});
  crate.AddComponent<SphereCollider>();

  soldier.FindChild("enemy")->SetActive(false);
  EXPECT_EQ(HitObject({-5, 1.76f, 0}, {1, 0, 0}), nullptr);
  EXPECT_EQ(HitObject({-5, 1.4f, 0}, {1, 0, 0}), nullptr);
  EXPECT_TRUE(Physics::OverlapSphere({0, 1.5f, 0}, 1.0f).empty());

  // Moved while inactive: found where it is once active again.
  soldier.SetPosition({0, 0, 3});
  soldier.FindChild("enemy")->SetActive(true);
  EXPECT_EQ(HitObject({-5, 1.76f, 3}, {1, 0, 0}), head);

  // A disabled component is out too, the object's other colliders stay.
  head->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(HitObject({-5, 1.76f, 3}, {1, 0, 0}), nullptr);
  EXPECT_NE(HitObject({-5, 1.4f, 3}, {1, 0, 0}), nullptr);
  crate.SetActive(false);
  EXPECT_EQ(HitObject({0, 0, 0}, {0, 0, 1}), nullptr);
}

TEST_F(Colliders, DestroyedCollidersLeaveWhenTheDestroyTakesEffect) {
  SceneObject& a = Wall(world, "A", {0, 0, 2});
  SceneObject& b = Wall(world, "B", {0, 0, 4});
  const int before = scene->Native().Colliders().Count();

  world.Destroy(a.GetComponent<BoxCollider>());
  world.Destroy(&b);
  // Deferred: still there for the rest of the frame.
  EXPECT_EQ(HitObject({0, 0, 0}, {0, 0, 1}), &a);
  Step();
  EXPECT_EQ(HitObject({0, 0, 0}, {0, 0, 1}), nullptr);
  EXPECT_EQ(scene->Native().Colliders().Count(), before - 2);
}

TEST_F(Colliders, OverlapSphereReportsComponentsOnceAndSkipsTriggers) {
  SceneObject& soldier = Spawn(kSoldier);
  SceneObject& zone = world.CreateObject("Zone");
  zone.AddComponent<SphereCollider>().SetTrigger(true);

  std::vector<Collider*> found = Physics::OverlapSphere({0, 1.6f, 0}, 0.5f);
  ASSERT_EQ(found.size(), 2u);
  for (Collider* c : found) EXPECT_TRUE(c->Owner().IsChildOf(soldier));
  EXPECT_EQ(Physics::OverlapSphere({0, 1.6f, 0}, 0.5f, 1u << 8).size(), 0u);
}

TEST_F(Colliders, MeshCollidersAreOneSidedAndMirroredScalesKeepTheirFrontsOutside) {
  // A 4 x 4 quad at y = 0 whose front faces up.
  SceneObject& floor = Spawn(R"({ "name": "Quad", "components": [ { "type": "MeshCollider",
      "vertices": [[-2, 0, -2], [-2, 0, 2], [2, 0, 2], [2, 0, -2]], "indices": [0, 1, 2, 0, 2, 3] } ] })");
  EXPECT_EQ(HitObject({0, 3, 0}, {0, -1, 0}), &floor);
  EXPECT_EQ(HitObject({0, -3, 0}, {0, 1, 0}), nullptr);

  floor.SetLocalScale({1, -1, 1});
  EXPECT_EQ(HitObject({0, 3, 0}, {0, -1, 0}), nullptr);
  EXPECT_EQ(HitObject({0, -3, 0}, {0, 1, 0}), &floor);

  // Triangles set at run time (a render mesh's, say) replace the template's.
  floor.SetLocalScale({1, 1, 1});
  floor.GetComponent<MeshCollider>()->SetMesh({{{10, 0, -2}, {10, 0, 2}, {14, 0, 2}}, {0, 1, 2}});
  EXPECT_EQ(HitObject({0, 3, 0}, {0, -1, 0}), nullptr);
  EXPECT_EQ(HitObject({11, 3, 0.5f}, {0, -1, 0}), &floor);
}

TEST_F(Colliders, BadTemplateFieldsAndMeshesAreReportedWithFileFieldAndObject) {
  Spawn(R"({ "name": "Crate", "components": [ { "type": "BoxCollider", "size": [1, "tall", 1], "isTrigger": 1 } ] })",
        "Crate.tpl.json");
  EXPECT_TRUE(LoggedError("Crate.tpl.json: components[0].size")) << (errors.empty() ? "" : errors.front());
  EXPECT_TRUE(LoggedError("Crate.tpl.json: components[0].isTrigger: expected true or false"));

  Spawn(R"({ "name": "Prop", "position": [10, 0, 0],
      "components": [ { "type": "MeshCollider", "vertices": [[0, 0, 0]], "indices": [0, 1, 2] } ] })");
  EXPECT_TRUE(LoggedError("MeshCollider on 'Prop': field 'indices' points past the last vertex"));
  EXPECT_EQ(HitObject({10, 3, 0}, {0, -1, 0}), nullptr);
}

TEST_F(Colliders, CollidersMadeBeforeInstallJoinAndWorldsWithoutPhysicsSayWhy) {
  World other;
  RegisterPhysicsComponents(other.Registry());
  SceneObject& box = other.CreateObject("Box");
  box.AddComponent<BoxCollider>();
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
  EXPECT_TRUE(LoggedError("InstallPhysics"));

  InstallPhysics(other);
  EXPECT_EQ(&InstallPhysics(other), PhysicsScene::Of(other)) << "installing twice keeps one scene";
  EXPECT_EQ(other.GetService<PhysicsWorld>(), &PhysicsScene::Of(other)->Native());
  ColliderHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.object.Get(), &box);
}

}  // namespace
}  // namespace eng::test
