/*
 * Gives the weapon tests a playable first-person setup built from the real hands template, with
 * recording doubles in place of sound, dialogs, tutorial and level. The constructor registers
 * component types and installs the services, so a test can still change the doubles before it
 * calls Build. Build then creates the scene, runs two steps and mounts the start weapon. After
 * that, tests act through the inventory or through Press and Release, advance the world in steps,
 * and read the outcome from the mounted weapon, its GunParm and the recorded lists.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataComponents.h"
#include "data/tables/PMConfigReader.h"
#include "data/tables/PropBean.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleRegistration.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderSystem.h"
#include "framework/FrameworkComponents.h"
#include "framework/debug/GlobalReference.h"
#include "framework/scene/PlayLoadingHelper.h"
#include "framework/ui/IPlayingTutorial.h"
#include "player/PlayerComponents.h"
#include "player/hands/HandAnimationController.h"
#include "player/seams/IInLevelUIHelper.h"
#include "player/seams/ILevelLoader.h"
#include "player/seams/ISoundManager.h"
#include "player/weapon/FireButtonHandler.h"
#include "player/weapon/FireButtonListener.h"
#include "player/weapon/GunParm.h"
#include "player/weapon/PlayerDecor.h"
#include "tests/support/EngineTest.h"
#include "tests/support/QuietLevel.h"
#include "tests/support/QuietPlayingTutorial.h"
#include "tests/support/QuietUIHelper.h"
#include "tests/support/SoundsTestDouble.h"
#include "tests/support/WeaponModelTestDouble.h"

namespace qJ::test {

// Writes down the queued and one-shot sounds.
struct RecordingSounds : SoundsTestDouble {
  std::vector<std::string> played;
  void Play(std::string_view clip) override { played.emplace_back(clip); }
  void Play(std::string_view clip, const eng::SceneObject&) override { played.emplace_back(clip); }
  void PlayEnemyHit() override {}
  void PlayEnemyDead() override {}
  void PlayOneShot(std::string_view clip) override { played.emplace_back(clip); }
  // The prefix keeps fitted plays apart from plain ones: Count("a") skips an entry "fitted:a",
  // which has to be asked for by that full text.
  void PlayFitted(std::string_view clip, float) override {
    played.push_back("fitted:" + std::string(clip));
  }
  int Count(std::string_view clip) const {
    int n = 0;
    for (const std::string& p : played) n += p == clip ? 1 : 0;
    return n;
  }
};

// Writes down the dialogs asked for.
struct RecordingUI : QuietUIHelper {
  std::vector<std::string> opened;  // "key:item"
  void Next(std::string_view key, const Database::PMConfig::PropBean& item) override {
    opened.push_back(std::string(key) + ":" + item.StringID);
  }
};

struct RecordingTutorial : QuietPlayingTutorial {
  std::vector<std::string> signals;
  void Signal(std::string_view name) override { signals.emplace_back(name); }
};

// A level with a switchable free-training flag.
struct FakeLevel : QuietLevel {
  bool train = false;
  // Counts "PlayerShoot" signals; other names add 0 and leave no trace.
  int shootSignals = 0;
  bool IsTrain() const override { return train; }
  void Signal(std::string_view name) override { shootSignals += name == "PlayerShoot" ? 1 : 0; }
};

// The player's hands (the real hands template with its clips and the weapon inventory), a scene
// camera at eye height looking along +Z, and the HUD's fire button with its handler and
// listener, play loading finished. The saved model equips "Weapon_1" and "Weapon_4".
class WeaponRig : public eng::test::EngineTest {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  // The doubles are members with initializers, so they exist before this body hands them to the
  // world. The level is left out on purpose of the tests that run without a level loader; a test
  // that needs it calls SetService with it.
  WeaponRig() {
    world.Screen() = {1280, 720, 160};
    eng::RegisterRenderComponents(world.Registry());
    eng::RegisterPhysicsComponents(world.Registry());
    eng::RegisterAnimComponents(world.Registry());
    eng::RegisterParticleComponents(world.Registry());
    eng::InstallPhysics(world);
    RegisterFrameworkComponents(world.Registry());
    Database::RegisterDataComponents(world.Registry());
    RegisterPlayerComponents(world.Registry());
    input = &eng::Input::Install(world);
    world.SetService<IWeaponModel>(model);
    world.SetService<ISoundManager>(sounds);
    world.SetService<IInLevelUIHelper>(ui);
    world.SetService<IPlayingTutorial>(tutorial);
    // This flag lives in a singleton outside the test's world, so it is set again for every rig.
    mv::PlayLoadingHelper::Instance().isLoadingFinished = true;
  }

  // Builds the rig; tests change the model, the level and the scene parameter first.
  void Build() {
    camera = &world.CreateObject("SceneCamera");
    camera->SetPosition({0, 1.6f, 0});
    // The camera reference is filled before the hands are spawned, so it is already in place when
    // their first-frame hooks run.
    auto& refs = world.CreateObject("PlayRoot").AddComponent<GlobalReference>();
    refs.camScene = eng::Handle<eng::SceneObject>(camera);
    hands = &Spawn("Prefabs/Hands");
    hands->SetPosition({0, 1.4f, 0});
    decor = hands->GetComponent<PlayerDecor>();
    controller = hands->GetComponentInChildren<HandAnimationController>();
    button = &world.CreateObject("btn_fire");
    handler = &button->AddComponent<FireButtonHandler>();
    listener = &button->AddComponent<FireButtonListener>();
    handler->updateAmmo = [this] { ++ammoUpdates; };
    Step(2);  // first-frame hooks: the hands build their groups
    ASSERT_NE(decor, nullptr);
    ASSERT_NE(controller, nullptr);
    decor->InitGunPoint();
    // The message is evaluated just when the check fails, so front() is not reached on an empty
    // list. ASSERT needs a void function, which is why these checks sit in Build and not in the
    // constructor.
    ASSERT_TRUE(errors.empty()) << "building the rig: " << errors.front();
  }

  eng::SceneObject& Spawn(const std::string& path) {
    auto t = world.GetResources().Load<eng::TemplateAsset>(path);
    EXPECT_TRUE(t) << path;
    // Holds the template for as long as the rig lives; otherwise the local pointer could be the
    // last owner while instances are in use.
    templates_.push_back(t);
    return world.Instantiate(t->Root());
  }

  // Turns a weapon's string id into the table row that SetGun takes; an id without a row gives -1.
  static int Row(const std::string& id) {
    return Database::PMConfig::PMConfigReader::Instance().weapon.stringID2Idx(id).value_or(-1);
  }
  // Mounts the weapon at once and lets the hands settle.
  void Mount(const std::string& id) {
    decor->SetGun(Row(id));
    Step(2);
  }
  // Needs a mounted weapon. The result belongs to the weapon in hand now, so ask again after a
  // switch instead of keeping the reference.
  GunParm& Parm() { return *decor->CurrentGunParm(); }
  std::string Mounted() const {
    const eng::SceneObject* item = decor->CurrentWeapon();
    return item ? item->Name() : std::string("(none)");
  }

  // --- the fire button as the widget kit reports it
  void Press() { listener->OnPressDownBtnFire(*button, true); }
  void Release() { listener->OnPressDownBtnFire(*button, false); }
  // Steps until the switch is over; false when it never ends.
  bool FinishSwitch() {
    // Also true when no switch was running, so it does not prove that one took place; check
    // IsSwitching or the mounted weapon for that.
    return StepUntil([this] { return !decor->IsSwitching(); }, 240);
  }

  std::shared_ptr<WeaponModelTestDouble> model = std::make_shared<WeaponModelTestDouble>();
  std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();
  std::shared_ptr<RecordingUI> ui = std::make_shared<RecordingUI>();
  std::shared_ptr<RecordingTutorial> tutorial = std::make_shared<RecordingTutorial>();
  std::shared_ptr<FakeLevel> level = std::make_shared<FakeLevel>();
  eng::Input* input = nullptr;
  eng::SceneObject* camera = nullptr;
  eng::SceneObject* hands = nullptr;
  eng::SceneObject* button = nullptr;
  // Null until Build has run, which lets a test that loops over levels build the rig once.
  PlayerDecor* decor = nullptr;
  HandAnimationController* controller = nullptr;
  FireButtonHandler* handler = nullptr;
  FireButtonListener* listener = nullptr;
  // Raised by the handler's updateAmmo callback and never reset by the rig; set it to 0 just
  // before the part being measured.
  int ammoUpdates = 0;

 private:
  std::vector<std::shared_ptr<eng::TemplateAsset>> templates_;
};

}  // namespace qJ::test
