#pragma once
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "framework/debug/GlobalReference.h"
#include "player/weapon/GunParm.h"
#include "player/weapon/PlayerDecor.h"
#include "tests/player/HealthFixture.h"

namespace qJ::test {

// The mission monitor with the shot statistics, each call recorded like the other fakes.
struct CountingMission : FakeMission {
  bool fail = false;
  void AddTotalShotNum() override { log->push_back("mission.AddTotalShotNum"); }
  void AddHeadHitNum() override { log->push_back("mission.AddHeadHitNum"); }
  void AddBodyHitNum() override { log->push_back("mission.AddBodyHitNum"); }
  void AddVitalHitNum() override { log->push_back("mission.AddVitalHitNum"); }
  void SetDamgeWithMachineGun(bool on) override {
    log->push_back(std::string("mission.SetDamgeWithMachineGun ") + (on ? "1" : "0"));
  }
  bool IsFail() const override { return fail; }
};

// A play world for the shot: the hit-point fakes, the scene camera at the origin looking along
// +Z with a 60-degree view, and a weapon in hand whose parameters tests change.
class ShotFixture : public HealthFixture {
 protected:
  ShotFixture() {
    counting->log = &log;
    world.SetService<ILevelMissionManager>(counting);
    eng::SceneObject& player = world.CreateObject("Player");
    camera = &world.CreateObject("SceneCamera", &player).AddComponent<eng::Camera>();
    camera->fieldOfView = 60.0f;
    GlobalReference& refs = world.CreateObject("GlobalReference").AddComponent<GlobalReference>();
    refs.player = &player;
    refs.camScene = &camera->Owner();
    eng::SceneObject& weapon = world.CreateObject("Weapon", &player);
    gun = &weapon.AddComponent<GunParm>();
    gun->stringID = "Weapon_1";
    decor = &player.AddComponent<PlayerDecor>();
    decor->currentGunParm = gun;
    decor->currentWeapon = &weapon;
    decor->fireEffectPoint = &world.CreateObject("Dummy_gun_fire", &weapon);
  }

  std::shared_ptr<CountingMission> counting = std::make_shared<CountingMission>();
  eng::Camera* camera = nullptr;
  GunParm* gun = nullptr;
  PlayerDecor* decor = nullptr;
};

}  // namespace qJ::test
