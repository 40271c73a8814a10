// The in-level tutorial binds its page: any page (missing parts, wrong components, odd field
// values) must bind, run the first level's steps over the HUD's controls, take signals and taps
// and hide again without crashing; what is missing shows nothing.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "framework/scene/MySceneParm.h"
#include "framework/scene/SceneManager.h"
#include "framework/scene/SceneName.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzGameUi.h"
#include "fuzz/FuzzWorld.h"
#include "level/LevelLoader.h"
#include "level/PlayingUIManager.h"
#include "ui/HudWidget.h"
#include "ui/PlayingTutorialManager.h"
#include "ui/UIPlayingState.h"
#include "ui/UIStretch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path dir = [] {
    auto d = fuzz::MakeFolder("playing-tutorial-page");
    std::filesystem::create_directories(d / "UIPage");
    std::filesystem::copy(std::filesystem::path(GAME_CONTENT_DIR) / "Excel", d / "Excel",
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    eng::Log::SetStderrLevel(eng::LogLevel::Silent);
    return d;
  }();
  static fuzz::FuzzWorld fuzzWorld([](eng::World& world) { fuzz::InstallGameUi(world, dir); });
  eng::World& world = fuzzWorld.Reset();
  fuzz::WriteInput(dir / "UIPage" / "playingtutorpanel.tpl.json", data, size);
  auto page = world.GetResources().Load<eng::TemplateAsset>("UIPage/playingtutorpanel");
  if (!page) return 0;

  // The play scene's screens as their prefab lays them out, with this page for the tutorial.
  eng::SceneObject& screens = world.CreateObject("_PlayingUIManager");
  screens.AddComponent<eng::UIRoot>();
  eng::SceneObject& camera = world.CreateObject("Camera", &screens);
  camera.AddComponent<eng::UICamera>();
  world.Instantiate(page->Root(), &world.CreateObject("Anchor", &camera)).SetName("tutorialpanel");
  mv::ui::PlayingTutorialManager& tutorial = screens.AddComponent<mv::ui::PlayingTutorialManager>();
  // The HUD's nine controls, each placed by its parent's anchor.
  for (const mv::ui::UIPlayingState::Control& control : mv::ui::UIPlayingState::Controls()) {
    eng::SceneObject& place = world.CreateObject("place", &screens);
    place.AddComponent<eng::UIAnchor>();
    mv::ui::HudWidget& widget =
        world.CreateObject("control", &place).AddComponent<mv::ui::HudWidget>();
    widget.key = control.key;
    tutorial.AddWidget(widget);
  }
  // The first level is being played.
  mv::SceneManager::Instance().SetSceneParam(mv::SceneName::Play,
                                             std::make_shared<mv::MySceneParm>(0, false));
  qJ::LevelLoader::Instance();
  world.RunFrame({0.05f, 0.05f});

  eng::Input& input = *eng::Input::Of(world);
  tutorial.step = -1;
  for (int next = 0; next < 10; ++next) {
    tutorial.MoveNextStep();
    for (const char* signal : {"rotate", "move", "btn_pause"}) tutorial.Signal(signal);
    for (float x : {80.0f, 640.0f, 1220.0f}) {
      input.InjectTouchBegin(0, {x, 60});
      world.RunFrame({0.5f, 0.5f});
      input.InjectTouchEnd(0);
      world.RunFrame({0.5f, 0.5f});
    }
  }
  tutorial.SetUIRunOutTutor();
  tutorial.BlinkSwitchGun();
  tutorial.Hide();
  for (int i = 0; i < 12; ++i) world.RunFrame({0.5f, 0.5f});
  return 0;
}
