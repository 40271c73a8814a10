/*
 * Sets up a headless play scene in which tests can drive the player with keys and fingers and read
 * back where it stands, looks and walks. Service doubles go into the world first; the yard, the
 * player and the HUD are then built on top of them, and thirty frames let the player land before a
 * test body starts. Input goes in through the key helpers and the UI pointer, and results come out
 * through the angle and position helpers or the doubles' records. The fixture shares the doubles
 * with the world, so a test can change an answer in the middle of a run.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "data/DataComponents.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "framework/FrameworkComponents.h"
#include "framework/debug/GlobalReference.h"
#include "framework/scene/PlayLoadingHelper.h"
#include "framework/ui/IPlayingTutorial.h"
#include "player/PlayerComponents.h"
#include "player/hooks/IWeaponHooks.h"
#include "player/input/DragCamera.h"
#include "player/input/JoyStick.h"
#include "player/motor/PlayerMotor.h"
#include "player/motor/PlayerMovementEffect.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PlayerSettingsTestDouble.h"
#include "tests/support/QuietPlayingTutorial.h"
#include "tests/support/SoundsTestDouble.h"
#include "tests/support/UITestPointer.h"
#include "tests/support/WeaponHooksTestDouble.h"
#include "tests/support/WeaponModelTestDouble.h"

namespace eng {
// The printers must sit in the vectors' own namespace, because GoogleTest finds them by
// argument-dependent lookup. Without them a failed comparison would show raw bytes instead of
// coordinates.
inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vector3& v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace eng

namespace qJ::test {

// Writes down what the player's parts ask of the sound service.
struct RecordingSounds : SoundsTestDouble {
  // Clips are kept in order of play, repeats included, from both forms of Play. Enemy hit and
  // death sounds leave no entry here.
  std::vector<std::string> played;
  bool running = false;  // the steps loop
  int stops = 0;         // TurnRunStep(false) calls
  void Play(std::string_view clip) override { played.emplace_back(clip); }
  void Play(std::string_view clip, const eng::SceneObject&) override { played.emplace_back(clip); }
  void PlayEnemyHit() override {}
  void PlayEnemyDead() override {}
  // An off call counts even when the loop is already off, so stops can grow while running stays
  // false.
  void TurnRunStep(bool on, float) override {
    running = on;
    if (!on) ++stops;
  }
};

struct RecordingTutorial : QuietPlayingTutorial {
  // Signals stay in order of arrival and repeats are kept, so a test can check that a step was
  // reported once.
  std::vector<std::string> signals;
  void Signal(std::string_view name) override { signals.emplace_back(name); }
};

// The weapon side with switchable answers, counting the hands' idle and walk calls.
struct FakeWeapon : WeaponHooksTestDouble {
  // The three switches are read at the moment of each query, so a change made between two frames
  // takes effect at the next question.
  bool still = false;
  bool locked = false;
  bool fireDragging = false;
  int idles = 0;
  int walks = 0;
  bool HoldsHandsStill() const override { return still; }
  bool IsLockEnemy() const override { return locked; }
  bool IsFireButtonDragging() const override { return fireDragging; }
  void HandsIdle() override { ++idles; }
  void HandsWalk() override { ++walks; }
};

// The test yard with the player standing at its spawn point (floor top at y = 0, facing +Z),
// the play scene's references, a 1280 × 720 HUD (one UI unit a pixel) with the full-screen look
// background and the joystick (ring 200 × 200 resting at (0.17, 0.2) of the screen, knob 100 ×
// 100), loading finished and walking allowed. The HUD is made after the player, as in the play
// scene.
class PlayerYard : public eng::test::EngineTest {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr eng::Vector2 kJoystickRest{0.17f, 0.2f};

  // The order matters: component types are registered before the templates are instantiated, and
  // the services are in place before any object that may ask for them while waking.
  PlayerYard() {
    world.Screen() = {1280, 720, 160};
    eng::RegisterRenderComponents(world.Registry());
    eng::RegisterPhysicsComponents(world.Registry());
    eng::InstallPhysics(world);
    RegisterFrameworkComponents(world.Registry());
    Database::RegisterDataComponents(world.Registry());
    RegisterPlayerComponents(world.Registry());
    input = &eng::Input::Install(world);
    ui = &eng::UISystem::Install(world);
    world.SetService<IPlayerSettings>(settings);
    world.SetService<ISoundManager>(sounds);
    world.SetService<IPlayingTutorial>(tutorial);
    world.SetService<IWeaponHooks>(weapon);
    world.SetService<IWeaponModel>(weaponModel);

    yard = &Spawn("Prefabs/TestYard");
    player = &Spawn("Prefabs/Player");
    // The player starts a tenth of a unit above the spawn point, so that it drops onto the floor
    // rather than starting level with it.
    player->SetPosition(yard->FindChild("Spawn")->Position() + eng::Vector3{0, 0.1f, 0});
    motor = player->GetComponent<PlayerMotor>();
    body = player->GetComponent<eng::CharacterController>();
    // The player's template must have a child of this name, because the next line uses the result
    // without a null check.
    pivot = player->FindChild("PlayerCamera");
    effect = pivot->GetComponent<PlayerMovementEffect>();
    auto& refs = world.CreateObject("PlayRoot").AddComponent<GlobalReference>();
    refs.player = eng::Handle<eng::SceneObject>(player);
    refs.camScene =
        eng::Handle<eng::SceneObject>(player->FindChild("PlayerCamera/CameraRig/SceneCamera"));
    BuildHud();

    motor->LoadFinished();
    motor->ResetRotation({0, 0, 0});
    motor->SetCanMove(true);
    mv::PlayLoadingHelper::Instance().isLoadingFinished = true;
    Step(30);  // lands: the first off-ground frames start a fall that ends on the floor
    // Only the clip list is emptied. Stops, signals, idles and walks may already be above zero, so
    // compare them with a value read just before the action under test.
    sounds->played.clear();
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << "setting up the yard: " << errors.front();
  }

  // A failed load is reported with its path but does not end the method, so the path must name a
  // template that exists.
  eng::SceneObject& Spawn(const std::string& path) {
    auto t = world.GetResources().Load<eng::TemplateAsset>(path);
    EXPECT_TRUE(t) << path;
    templates_.push_back(t);
    return world.Instantiate(t->Root());
  }

  void BuildHud() {
    eng::SceneObject* hud = nullptr;
    {
      // Fields that the joystick reads in its creation hook are set before the hooks run.
      eng::World::ConstructionScope building(world);
      hud = &world.CreateObject("UI Root");
      hud->AddComponent<eng::UIRoot>();
      world.CreateObject("Camera", hud).AddComponent<eng::UICamera>();
      eng::SceneObject& back = world.CreateObject("bg_cam_drag_controll", hud);
      back.AddComponent<eng::UIWidget>().SetDimensions(1280, 720);
      back.AddComponent<eng::UIBoxCollider>().size = {1280, 720, 0};
      back.AddComponent<DragCamera>();
      eng::SceneObject& place = world.CreateObject("JoyStick", hud);
      auto& anchor = place.AddComponent<eng::UIAnchor>();
      // On the 1280 × 720 screen this offset comes to 0.17 × 1280 = 217.6 units across and 0.2 ×
      // 720 = 144 units up or down. It sits on the ring's parent, so ring and knob move together.
      anchor.relativeOffset = kJoystickRest;
      ring = &world.CreateObject("bg", &place);
      auto& ringSprite = ring->AddComponent<eng::UISprite>();
      ringSprite.SetDimensions(200, 200);
      ringSprite.depth = 10;
      // The ring has a collider and the knob has none, so a touch on the knob lands on the object
      // that carries the JoyStick.
      ring->AddComponent<eng::UIBoxCollider>().size = {200, 200, 0};
      knob = &world.CreateObject("thumb", ring);
      auto& knobSprite = knob->AddComponent<eng::UISprite>();
      knobSprite.SetDimensions(100, 100);
      knobSprite.depth = 11;
      knob->AddComponent<eng::UIAnchor>().container = eng::Handle<eng::SceneObject>(ring);
      joystick = &ring->AddComponent<JoyStick>();
      joystick->thumb = eng::Handle<eng::SceneObject>(knob);
    }
    // This stands after the inner block because the construction scope has to end before the
    // finished tree is activated.
    world.ActivateBuilt(*hud);
  }

  // Where the ring is centred on screen now.
  eng::Vector2 RingOnScreen() const { return *pointer.ScreenPosition(*ring); }
  eng::UIAnchor& RingAnchor() const { return *ring->Parent()->GetComponent<eng::UIAnchor>(); }
  // The knob's anchor has the ring as its container, so this offset is relative to the ring and
  // not to the screen.
  eng::Vector2 KnobOffset() const { return knob->GetComponent<eng::UIAnchor>()->relativeOffset; }
  // Measuring from zero turns an angle of 0 to 360 into a signed one: 350 gives -10, so left and
  // right turns compare by sign.
  float Yaw() const { return eng::math::DeltaAngle(0.0f, pivot->EulerAngles().y); }
  float Pitch() const { return eng::math::DeltaAngle(0.0f, pivot->EulerAngles().x); }
  // Height is dropped, so the y of the result holds the world z.
  eng::Vector2 Ground() const { return {player->Position().x, player->Position().z}; }

  // The key stays down over the following frames until Let is called for it.
  void Hold(eng::KeyCode key) { input->InjectKeyDown(key); }
  void Let(eng::KeyCode key) { input->InjectKeyUp(key); }
  // Moves a finger by delta over `moves` equal frames.
  void MoveFinger(eng::Vector2 delta, int finger, int moves) {
    // With a delta of (120, 0) and 4 moves, each step is 30 wide. Zero moves leave the finger
    // where it is.
    for (int i = 0; i < moves; ++i) pointer.MoveBy(delta / static_cast<float>(moves), finger);
  }

  // Member initialisers run before the constructor's body, so the doubles already exist when they
  // are handed to the world as services.
  std::shared_ptr<PlayerSettingsTestDouble> settings = std::make_shared<PlayerSettingsTestDouble>();
  std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();
  std::shared_ptr<RecordingTutorial> tutorial = std::make_shared<RecordingTutorial>();
  std::shared_ptr<FakeWeapon> weapon = std::make_shared<FakeWeapon>();
  std::shared_ptr<WeaponModelTestDouble> weaponModel = std::make_shared<WeaponModelTestDouble>();
  eng::Input* input = nullptr;
  eng::UISystem* ui = nullptr;
  eng::UITestPointer pointer{world};
  // These plain pointers are borrowed from objects in the world and must not be used after their
  // object is destroyed.
  eng::SceneObject* yard = nullptr;
  eng::SceneObject* player = nullptr;
  eng::SceneObject* pivot = nullptr;
  eng::SceneObject* ring = nullptr;
  eng::SceneObject* knob = nullptr;
  PlayerMotor* motor = nullptr;
  PlayerMovementEffect* effect = nullptr;
  eng::CharacterController* body = nullptr;
  JoyStick* joystick = nullptr;

 private:
  // Holding a share of each template keeps the asset loaded for as long as the fixture lives.
  std::vector<std::shared_ptr<eng::TemplateAsset>> templates_;
};

}  // namespace qJ::test
