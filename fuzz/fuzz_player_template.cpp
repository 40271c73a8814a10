// Templates carry the player's components: any field values and any hierarchy (a motor without
// a look pivot, a joystick without anchors, a finger hint without its anchor, odd durations)
// must load, build and run through walking, looking, jumping and crouching, or be rejected with
// a logged error, never crash.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>


#include "data/DataComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "framework/FrameworkComponents.h"
#include "framework/scene/PlayLoadingHelper.h"
#include "player/PlayerComponents.h"
#include "player/input/FingerMove.h"
#include "player/input/JoyStick.h"
#include "player/motor/PlayerMotor.h"
#include "player/motor/PlayerMovementEffect.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzWorld.h"

// Loads the input as a template next to a real configuration file, instantiates it and plays a
// short scripted session on it. Key and touch events are injected before and between frames, while
// motors, crouch effects and finger hints are called directly. The session starts as desktop,
// turns into a phone half way and ends with the controls released. The folder, the world holder
// and the input pointer are static and shared by successive inputs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path dir = [] {
    auto d = fuzz::MakeFolder("player-template");
    // copy_file does not create folders, so Config has to exist before the copy.
    std::filesystem::create_directories(d / "Config");
    // The tuning values come from the game's own template.
    std::filesystem::copy_file(std::filesystem::path(GAME_CONTENT_DIR) / "Config" / "_GlobalConfig.tpl.json",
                               d / "Config" / "_GlobalConfig.tpl.json", std::filesystem::copy_options::overwrite_existing);
    eng::Log::SetStderrLevel(eng::LogLevel::Silent);
    return d;
  }();
  // Filled in by the setup callback below and used further down without a null check, so that
  // callback must have run by the time Reset returns.
  static eng::Input* input = nullptr;
  static fuzz::FuzzWorld fuzzWorld([](eng::World& world) {
    world.GetResources().SetContentRoot(dir);
    eng::RegisterRenderComponents(world.Registry());
    eng::RegisterPhysicsComponents(world.Registry());
    eng::InstallPhysics(world);
    qJ::RegisterFrameworkComponents(world.Registry());
    Database::RegisterDataComponents(world.Registry());
    qJ::RegisterPlayerComponents(world.Registry());
    input = &eng::Input::Install(world);
    eng::UISystem::Install(world);
    mv::PlayLoadingHelper::Instance().isLoadingFinished = true;
  });
  eng::World& world = fuzzWorld.Reset();
  world.SetPlatform(eng::DevicePlatform::Desktop);  // the last input ended on the phone
  // The stream is a temporary, closed at the end of this statement, so the bytes are on file
  // before Load reads them.
  std::ofstream(dir / "T.tpl.json", std::ios::binary).write(reinterpret_cast<const char*>(data), size);
  auto t = world.GetResources().Load<eng::TemplateAsset>("T");
  if (!t) return 0;
  world.Instantiate(t->Root());
  for (qJ::PlayerMotor* motor : world.FindComponents<qJ::PlayerMotor>()) {
    motor->LoadFinished();
    motor->ResetRotation({0, 45, 0});
    motor->SetCanMove(true);
  }
  input->InjectKeyDown(eng::KeyCode::W);
  input->InjectTouchBegin(0, {900, 400});
  input->InjectTouchBegin(1, {100, 100});
  for (int frame = 0; frame < 6; ++frame) {
    // Two frames have already run with W held, so the jump and the turn come in the middle of a
    // walk.
    if (frame == 2)
      for (qJ::PlayerMotor* motor : world.FindComponents<qJ::PlayerMotor>()) {
        motor->Jump();
        motor->Rotate({30, -20});
      }
    if (frame == 3) {
      for (qJ::PlayerMovementEffect* effect : world.FindComponents<qJ::PlayerMovementEffect>()) effect->Crouch();
      for (qJ::FingerMove* hint : world.FindComponents<qJ::FingerMove>(true)) hint->SetMove();
      // Frames 0 to 2 run as desktop and frames 3 to 5 as phone, all on the same objects.
      world.SetPlatform(eng::DevicePlatform::Phone);
    }
    // Finger 0 goes from x 900 to 1150 and finger 1 from y 100 to 350. Frame 0 repeats the
    // starting points, so the first real movement comes in frame 1.
    input->InjectTouchMove(0, {900.0f + 50 * frame, 400});
    input->InjectTouchMove(1, {100.0f, 100.0f + 50 * frame});
    world.RunFrame({0.05f, 0.05f});
  }
  for (qJ::JoyStick* joystick : world.FindComponents<qJ::JoyStick>(true)) joystick->Disable();
  // The frame after this is the only one that runs with the joysticks disabled and the key and
  // touches released.
  input->ReleaseAll();
  world.RunFrame({0.05f, 0.05f});
  return 0;
}
