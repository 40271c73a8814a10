#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataComponents.h"
#include "data/config/GlobalConfig.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Template.h"
#include "engine/particles/ParticleRegistration.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/UISprite.h"
#include "framework/FrameworkComponents.h"
#include "framework/cache/TemplateManager.h"
#include "player/PlayerComponents.h"
#include "player/health/Health.h"
#include "tests/physics/PhysicsSceneFixture.h"
#include "tests/player/HealthFakes.h"
#include "tests/support/PhoneClass.h"
#include "tests/support/WeaponModelTestDouble.h"

namespace qJ::test {

// A headless play world for hit points: physics, every component the content names, the
// level's services as recording fakes, and bar templates carrying a recording bar.
class HealthFixture : public eng::test::PhysicsSceneFixture {
 protected:
  HealthFixture() {
    eng::RegisterParticleComponents(world.Registry());
    eng::RegisterRenderComponents(world.Registry());
    eng::RegisterAudioComponents(world.Registry());  // the vehicles' engine and gun sounds
    eng::RegisterAudioClipKind(world.GetResources());
    eng::RegisterUiComponents(world.Registry());
    RegisterFrameworkComponents(world.Registry());
    Database::RegisterDataComponents(world.Registry());
    RegisterPlayerComponents(world.Registry());
    world.Registry().Register<FakeBloodBar>();
    // The soldier templates carry the level's animation machine; here a recording stand-in.
    world.Registry().Register<FakeAnimation>("CharacterAnimationController");
    world.Registry().Register<FakeAnimation>("RPGAnimationController");
    for (const char* part :
         {"SoldierAI", "EnemyWeapon", "NavAgent", "HostageAI", "HostageAnimationController",
          "RPGAI", "RPGWeapon", "FriendAI", "EnemyIdentifier"})
      world.Registry().Register<InertLevelPart>(part);
    // The vehicles' actors and weapons are the level's too.
    for (const char* part : {"VehicleEngine", "HelicEngine", "EnemyHelicBehavior",
                             "HelicopterEngine", "CarAI", "WheelAlign"})
      world.Registry().Register<InertVehiclePart>(part);
    world.SetService(std::make_shared<LogService>(LogService{&log}));
    Install(mission);
    Install(scores);
    Install(ui);
    Install(hud);
    Install(sounds);
    Install(fire);
    Install(map);
    Install(bots);
    world.SetService<ILevelMissionManager>(mission);
    world.SetService<IScoreManager>(scores);
    world.SetService<IInLevelUIHelper>(ui);
    world.SetService<IWorldObjectUIManager>(hud);
    world.SetService<ISoundManager>(sounds);
    world.SetService<IGunFireEffectManager>(fire);
    world.SetService<IMapSystem>(map);
    world.SetService<IFreeAIManager>(bots);
    world.SetService<IWeaponModel>(weaponModel);  // the player equips from it
    StoreBarTemplate("UIPanel/BloodBar");
    StoreBarTemplate("UI/BloodBar");
    StoreMarkerTemplate("UIPanel/identify/protect_target");
    config = &Database::GlobalConfig::Instance();
  }

  // Nothing may log an error unless the test says it expects one.
  void TearDown() override {
    if (!expectErrors)
      for (const auto& e : errors) ADD_FAILURE() << "unexpected error: " << e;
  }

  // A content template, instantiated at a position.
  eng::SceneObject& Make(const std::string& path, const eng::Vector3& position = {}) {
    auto t = world.GetResources().Load<eng::TemplateAsset>(path);
    EXPECT_TRUE(t) << "no template " << path;
    kept_.push_back(t);
    return world.Instantiate(t->Root(), position, eng::Quaternion::Identity());
  }
  // Runs the first-frame set-ups.
  void Settle() { Step(1); }

  // The log lines that start with one of the prefixes, in order.
  std::vector<std::string> Only(std::initializer_list<std::string_view> prefixes) const {
    std::vector<std::string> out;
    for (const auto& line : log)
      for (std::string_view p : prefixes)
        if (std::string_view(line).substr(0, p.size()) == p) {
          out.push_back(line);
          break;
        }
    return out;
  }
  int Count(std::string_view line) const {
    int n = 0;
    for (const auto& l : log) n += l == line;
    return n;
  }

  CallLog log;
  std::shared_ptr<FakeMission> mission = std::make_shared<FakeMission>();
  std::shared_ptr<FakeScore> scores = std::make_shared<FakeScore>();
  std::shared_ptr<FakeUI> ui = std::make_shared<FakeUI>();
  std::shared_ptr<FakeWorldUI> hud = std::make_shared<FakeWorldUI>();
  std::shared_ptr<FakeSounds> sounds = std::make_shared<FakeSounds>();
  std::shared_ptr<FakeGunFire> fire = std::make_shared<FakeGunFire>();
  std::shared_ptr<FakeMap> map = std::make_shared<FakeMap>();
  std::shared_ptr<FakeWaveBots> bots = std::make_shared<FakeWaveBots>();
  std::shared_ptr<WeaponModelTestDouble> weaponModel = std::make_shared<WeaponModelTestDouble>();
  Database::GlobalConfig* config = nullptr;
  bool expectErrors = false;

 private:
  template <class F>
  void Install(const std::shared_ptr<F>& fake) {
    fake->log = &log;
  }
  // A bar template: the recording bar at the root, sprite children "Foreground" and "arrow".
  void StoreBarTemplate(const std::string& path) {
    eng::SceneObject& root = world.CreatePrototype("BloodBar");
    {
      eng::World::ConstructionScope building(world);
      root.AddComponent<FakeBloodBar>();
      for (const char* child : {"Foreground", "arrow"})
        world.CreatePrototype(child, &root).AddComponent<eng::UISprite>();
    }
    TemplateManager::Instance().templates[path] = eng::TemplateAsset::Adopt(world, root);
  }
  // A marker template: a sprite at the root.
  void StoreMarkerTemplate(const std::string& path) {
    eng::SceneObject& root = world.CreatePrototype("Marker");
    {
      eng::World::ConstructionScope building(world);
      root.AddComponent<eng::UISprite>();
    }
    TemplateManager::Instance().templates[path] = eng::TemplateAsset::Adopt(world, root);
  }

  std::vector<std::shared_ptr<eng::TemplateAsset>> kept_;
};

}  // namespace qJ::test
