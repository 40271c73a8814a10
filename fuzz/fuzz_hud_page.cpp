// The HUD binds its page: any page (missing widgets, wrong components, odd field values) must
// build, enter, take taps and drive its bars, markers, arrows and warnings without crashing;
// what is missing binds nothing or is logged.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "framework/debug/GlobalReference.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzGameUi.h"
#include "fuzz/FuzzWorld.h"
#include "level/PlayingUIManager.h"
#include "ui/HitWarnManager.h"
#include "ui/UIDangerWarn.h"
#include "ui/UIManager.h"
#include "ui/WorldObjectUIManager.h"

// Loads the input as the HUD page and builds a small play scene around it: a UI root with its
// camera, the screen manager, the page as a child, and a scene camera reached through
// GlobalReference. It then switches to the page, drags a finger across it and calls the HUD's
// managers directly. The folder and world are kept between inputs, while the scene's objects are
// made again after each reset.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path dir = [] {
    auto d = fuzz::MakeFolder("hud-page");
    std::filesystem::create_directories(d / "UI");
    std::filesystem::create_directories(d / "UIPage");
    // The atlas comes from the real game content, so pages that name its sprites can resolve them.
    // Overwriting lets a folder left by an earlier run be used again, where a plain copy would
    // throw.
    for (const char* file : {"Hud.atlas.json", "Hud.png"})
      std::filesystem::copy_file(std::filesystem::path(GAME_CONTENT_DIR) / "UI" / file,
                                 d / "UI" / file,
                                 std::filesystem::copy_options::overwrite_existing);
    eng::Log::SetStderrLevel(eng::LogLevel::Silent);
    return d;
  }();
  static fuzz::FuzzWorld fuzzWorld([](eng::World& world) { fuzz::InstallGameUi(world, dir); });
  eng::World& world = fuzzWorld.Reset();
  fuzz::WriteInput(dir / "UIPage" / "gameplaypanel.tpl.json", data, size);
  auto page = world.GetResources().Load<eng::TemplateAsset>("UIPage/gameplaypanel");
  if (!page) return 0;

  // The play scene's screens as its prefab lays them out, with this page for the HUD.
  eng::SceneObject& screens = world.CreateObject("_PlayingUIManager");
  screens.AddComponent<eng::UIRoot>();
  world.CreateObject("Camera", &screens).AddComponent<eng::UICamera>();
  screens.AddComponent<qJ::PlayingUIManager>();
  eng::SceneObject& hud = world.Instantiate(page->Root(), &screens);
  // The page takes the same name that is passed to Next below, whatever name the template gave its
  // root.
  hud.SetName(qJ::PlayingUIManager::UI_PLAYING);
  eng::Camera& eye = world.CreateObject("SceneCamera").AddComponent<eng::Camera>();
  world.CreateObject("Refs").AddComponent<qJ::GlobalReference>().camScene = &eye.Owner();
  // One frame runs before the switch, so the new components have had an update when Next is
  // called.
  world.RunFrame({0.05f, 0.05f});
  qJ::PlayingUIManager::Instance().Next(qJ::PlayingUIManager::UI_PLAYING);
  for (int i = 0; i < 3; ++i) world.RunFrame({0.05f, 0.05f});

  eng::Input& input = *eng::Input::Of(world);
  // Three touches start at the left, middle and right, and each drags 80 across and 60 along y, as
  // from (100, 200) to (180, 260). A frame after each phase keeps begin, move and end from falling
  // into one update.
  for (float x : {100.0f, 640.0f, 1200.0f}) {
    input.InjectTouchBegin(0, {x, 200});
    world.RunFrame({0.05f, 0.05f});
    input.InjectTouchMove(0, {x + 80, 260});
    world.RunFrame({0.05f, 0.05f});
    input.InjectTouchEnd(0);
    world.RunFrame({0.05f, 0.05f});
  }
  eng::SceneObject& thing = world.CreateObject("Thing");
  thing.SetPosition({0, 0, 10});
  // Instance gives null when there is no such manager, which a page lacking the component can
  // cause, so each manager is driven just when it exists.
  if (auto* ui = mv::ui::UIManager::Instance()) {
    ui->UpdateRemainTime(-7.5, true);
    ui->setAimCircle();
    ui->setAimCross();
  }
  if (auto* warn = mv::ui::UIDangerWarn::Instance()) {
    warn->SetBlood(true);
    warn->SetBlood(false);
  }
  if (auto* arrows = mv::ui::HitWarnManager::Instance()) arrows->ShowDir(thing);
  if (auto* markers = mv::ui::WorldObjectUIManager::Instance())
    markers->Add(thing, world.CreateObject("Marker"), {0, 2});
  // Thirty frames of 0.05 make 1.5 seconds, in which the warnings, arrows and markers started
  // above can play on.
  for (int i = 0; i < 30; ++i) world.RunFrame({0.05f, 0.05f});
  return 0;
}
