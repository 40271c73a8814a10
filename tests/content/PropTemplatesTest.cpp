// The vehicles, props and guns the level builder and the actors make, and the named objects of
// the play and menu scenes: each loads with no error and has the children the code looks up.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Layers.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "player/health/BarrelHealth.h"
#include "player/health/EnemyCarHealth.h"
#include "player/health/Health.h"
#include "player/health/HelicopterHealth.h"
#include "player/health/TargetHealth.h"
#include "player/receivers/CommonColliderReceiver.h"
#include "player/receivers/TargetColliderReceiver.h"
#include "player/receivers/VitalDamageReceiver.h"
#include "tests/content/ContentFixture.h"

namespace qJ::test {
namespace {

struct Prop {
  const char* path;
  std::vector<std::string> children;             // paths the code looks up
  std::function<void(eng::SceneObject&)> check;  // what else the template promises
};

template <class T>
T* In(eng::SceneObject& root, const std::string& path) {
  eng::SceneObject* o = path.empty() ? &root : root.FindChild(path);
  return o ? o->GetComponent<T>() : nullptr;
}

// The player's own vehicle lets his shots through and seats him at its "PlayerPosition".
void RidesThePlayer(eng::SceneObject& vehicle) {
  for (eng::Collider* c : vehicle.GetComponentsInChildren<eng::Collider>(true))
    EXPECT_EQ(c->Owner().Layer(), eng::Layers::kIgnoreRaycast) << c->Owner().Name();
  EXPECT_FALSE(vehicle.GetComponentsInChildren<eng::Collider>(true).empty());
  EXPECT_TRUE(In<eng::AudioSource>(vehicle, "")) << "engine sound";
}

// Every hit part of an enemy vehicle passes its damage to the vehicle's own hit points.
void HitPartsReachTheRoot(eng::SceneObject& vehicle, const char* tag) {
  EXPECT_EQ(vehicle.Tag(), tag);
  int vital = 0;
  for (CommonColliderReceiver* r : vehicle.GetComponentsInChildren<CommonColliderReceiver>(true)) {
    EXPECT_EQ(r->target.Get(), &vehicle) << r->Owner().Name();
    EXPECT_EQ(r->Owner().Tag(), tag) << r->Owner().Name();
    EXPECT_TRUE(r->Owner().GetComponent<eng::Collider>()) << r->Owner().Name();
    vital += dynamic_cast<VitalDamageReceiver*>(r) != nullptr;
  }
  EXPECT_EQ(vital, 1);
}

const std::vector<Prop> kProps = {
    {"Prefabs/Vehicle/PlayerCar",
     {"PlayerPosition", "Friend", "SmogPosition", "ExplosionPosition"},
     RidesThePlayer},
    {"Prefabs/Vehicle/PlayerHelicopter",
     {"PlayerPosition", "Friend", "SmogPosition", "ExplosionPosition", "Friend/enemy/Bip001"},
     RidesThePlayer},
    {"Prefabs/Vehicle/Enemy_helicopter",
     {"Container/EnemyShine_plane", "Container/FirePosition1", "Container/FirePosition1_2",
      "Container/FirePosition2", "Container/FirePosition2_2", "Container/FireEffects",
      "Container/MissileFirePoint", "Container/DeadCamWatchPosition", "Container/zhishengfeiji_d",
      "Container/zhishengfeiji_cash", "Container/zhishengfeiji_d_01/fans"},
     [](eng::SceneObject& heli) {
       HitPartsReachTheRoot(heli, "Helicopter");
       EXPECT_TRUE(heli.GetComponent<HelicopterHealth>());
       // The hit points start the rotor clip at half speed a moment after the helicopter appears.
       ASSERT_TRUE(heli.GetComponent<eng::Animation>());
       EXPECT_TRUE(heli.GetComponent<eng::Animation>()->State("Enemy_helicopter_01"))
           << "the rotor clip";
       EXPECT_TRUE(In<eng::AudioSource>(heli, "Container/FireSound"));
       // The guns switch their muzzle effects off until they fire.
       EXPECT_FALSE(heli.FindChild("Container/FireEffects")
                        ->GetComponentsInChildren<eng::ParticleSystem>(true)
                        .empty());
       EXPECT_FALSE(heli.FindChild("Container/zhishengfeiji_cash")->ActiveSelf())
           << "the wreck shows at death";
       // The blink swap needs drawn parts under the rotor beside "fans" and below it.
       EXPECT_GE(heli.FindChild("Container/zhishengfeiji_d_01")
                     ->GetComponentsInChildren<eng::MeshRenderer>()
                     .size(),
                 3u);
     }},
    {"Prefabs/Vehicle/TroopCarrier_1",
     {"warcar_normal", "warcar_crash", "DeadCamWatchPosition"},
     [](eng::SceneObject& car) {
       HitPartsReachTheRoot(car, "EnemyCar");
       EXPECT_TRUE(car.GetComponent<EnemyCarHealth>());
       EXPECT_FALSE(car.FindChild("warcar_crash")->ActiveSelf());
     }},
    {"Prefabs/Scene/barrel01",
     {"DeadCamWatchPosition"},
     [](eng::SceneObject& barrel) {
       EXPECT_EQ(barrel.Tag(), "Barrel");
       EXPECT_TRUE(barrel.GetComponent<BarrelHealth>() && barrel.GetComponent<eng::Collider>());
     }},
    // The range target falls as one part; its head and body take the shots for the root.
    {"Prefabs/Character/EnemyStaticTarget",
     {"EnemyStaticTarget", "EnemyStaticTarget/headcollider"},
     [](eng::SceneObject& target) {
       EXPECT_TRUE(target.GetComponent<TargetHealth>());
       const auto parts = target.GetComponentsInChildren<TargetColliderReceiver>(true);
       EXPECT_EQ(parts.size(), 2u);
       for (TargetColliderReceiver* part : parts) {
         EXPECT_EQ(part->target.Get(), &target) << part->Owner().Name();
         EXPECT_TRUE(part->Owner().GetComponent<eng::Collider>()) << part->Owner().Name();
       }
     }},
    // Score objects: the builder adds their colliders and hit points to the drawn parts.
    {"Prefabs/Scene/CrateL", {}, nullptr},
    {"Prefabs/Scene/CrateS", {}, nullptr},
    {"Scene/Building/tank",
     {"DeadCamWatchPosition"},
     [](eng::SceneObject& tank) {
       EXPECT_FALSE(tank.GetComponentInChildren<Health>(true)) << "the level adds it";
     }},
    // The zone is one unit across; the level scales it.
    {"Prefabs/Scene/anquanqu",
     {"Ring"},
     [](eng::SceneObject& zone) {
       EXPECT_FLOAT_EQ(zone.FindChild("Ring")->LossyScale().x, 1.0f);
       EXPECT_FALSE(zone.GetComponentInChildren<eng::Collider>(true)) << "nothing to trip over";
     }},
    // The rifle turns inside "Grip" to point forward in the hand; its muzzle is found by name.
    {"Prefabs/Weapon/EnemyWeapon",
     {"Grip/firePositionTo"},
     [](eng::SceneObject& gun) {
       EXPECT_TRUE(In<eng::ParticleSystem>(gun, "Grip/firePositionTo"));
     }},
    {"Prefabs/Weapon/WP_RPG_01",
     {"firePositionTo"},
     [](eng::SceneObject& gun) { EXPECT_TRUE(In<eng::ParticleSystem>(gun, "firePositionTo")); }},
};

class PropTemplatesTest : public ContentTest, public ::testing::WithParamInterface<Prop> {};

TEST_P(PropTemplatesTest, ThePropLoadsWithTheChildrenTheCodeLooksUp) {
  const Prop& p = GetParam();
  eng::SceneObject* prop = MakeCleanly(p.path);
  ASSERT_TRUE(prop);
  EXPECT_FALSE(prop->GetComponentsInChildren<eng::MeshRenderer>(true).empty()) << "it can be seen";
  for (const std::string& child : p.children)
    EXPECT_TRUE(prop->FindChild(child)) << p.path << ": " << child;
  if (p.check) p.check(*prop);
}

INSTANTIATE_TEST_SUITE_P(Props, PropTemplatesTest, ::testing::ValuesIn(kProps),
                         [](const auto& info) { return ResourceName(info.param.path); });

using SceneObjectsTest = ContentTest;

// The builder lowers the player from the file's eye position by this child's height.
TEST_F(SceneObjectsTest, ThePlayersCameraContainerIsAtHisEye) {
  eng::SceneObject* player = Make("Prefabs/Player");
  ASSERT_TRUE(player);
  eng::SceneObject* container = player->FindChild("SceneCameraContainer");
  ASSERT_TRUE(container);
  EXPECT_EQ(container->Parent(), player);
  EXPECT_FLOAT_EQ(container->LocalPosition().y,
                  player->FindChild("PlayerCamera")->LocalPosition().y);
}

TEST_F(SceneObjectsTest, TheScenesHoldTheObjectsTheirScreensFindByName) {
  std::vector<std::shared_ptr<eng::TemplateAsset>> keep;
  struct Named {
    const char* scene;
    std::vector<std::string> objects;
  };
  const eng::SceneObject* gunCamera = nullptr;
  for (const Named& n :
       {Named{"Loading", {"ParticleCamera", "ParticleCamera/p0", "ParticleCamera/p1"}},
        Named{"Main", {"WeaponContainer", "GunCamera", "AddHPCamera"}}}) {
    auto file =
        world.GetResources().Load(eng::TemplateAsset::kSceneKind, std::string("Scenes/") + n.scene);
    auto scene = std::dynamic_pointer_cast<eng::TemplateAsset>(file);
    ASSERT_TRUE(scene) << n.scene;
    keep.push_back(scene);
    for (const std::string& path : n.objects) {
      const auto slash = path.find('/');
      const eng::SceneObject* root = nullptr;
      for (const eng::SceneObject* r : scene->Roots())
        if (r->Name() == path.substr(0, slash)) root = r;
      ASSERT_TRUE(root) << n.scene << ": " << path;
      if (slash != std::string::npos) {
        EXPECT_TRUE(root->FindChild(path.substr(slash + 1))) << n.scene << ": " << path;
      }
      if (path == "GunCamera") gunCamera = root;
    }
  }
  EXPECT_TRUE(errors.empty()) << Errors();
  ASSERT_TRUE(gunCamera && gunCamera->GetComponent<eng::Camera>());
  EXPECT_EQ(gunCamera->GetComponent<eng::Camera>()->cullingMask,
            1u << eng::Layers::NameToLayer("ui_controller"))
      << "the preview camera draws the weapon models' layer";
}

}  // namespace
}  // namespace qJ::test
