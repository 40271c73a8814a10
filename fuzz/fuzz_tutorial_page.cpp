// The menu tutorial binds its overlay: any page (missing copies, speech boxes without labels,
// odd components and field values) must build, show every step of the shipped tutorial on its
// screen, follow the real widgets, take taps anywhere and hide again without crashing; what is
// missing binds nothing.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "data/model/GXModel.h"
#include "data/tables/PMConfigReader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzGameUi.h"
#include "fuzz/FuzzWorld.h"
#include "platform/controller/GXController.h"
#include "tests/support/QuietScreenState.h"
#include "ui/AbsPanelState.h"
#include "ui/MainUIManager.h"
#include "ui/MainUITutorialManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path dir = [] {
    auto d = fuzz::MakeFolder("tutorial-page");
    for (const char* folder : {"UI", "Excel", "UIPage"})
      std::filesystem::create_directories(d / folder);
    for (const char* folder : {"UI", "Excel"})
      for (const auto& file :
           std::filesystem::directory_iterator(std::filesystem::path(GAME_CONTENT_DIR) / folder))
        if (file.is_regular_file())
          std::filesystem::copy_file(file.path(), d / folder / file.path().filename(),
                                     std::filesystem::copy_options::overwrite_existing);
    eng::Log::SetStderrLevel(eng::LogLevel::Silent);
    return d;
  }();
  static fuzz::FuzzWorld fuzzWorld([](eng::World& world) { fuzz::InstallGameUi(world, dir); });
  eng::World& world = fuzzWorld.Reset();
  fuzz::WriteInput(dir / "UIPage" / "tutorialpanel.tpl.json", data, size);
  auto page = world.GetResources().Load<eng::TemplateAsset>("UIPage/tutorialpanel");
  if (!page) return 0;

  // The menus with a quiet screen for every key a step names, and the overlay as its prefab
  // lays it out.
  qJ::MainUIManager& menus = qJ::MainUIManager::Instance();
  const auto& steps = Database::PMConfig::PMConfigReader::Instance().tutorial;
  for (const auto& row : steps.ListBean())
    if (!menus.GetState(row.Panel))
      menus.AddState(
          std::make_shared<mv::ui::QuietScreenState<mv::ui::AbsPanelState>>(row.Panel, false));
  eng::SceneObject& root = world.CreateObject("MainUITutorialManager");
  root.AddComponent<eng::UIRoot>();
  eng::SceneObject& camera = world.CreateObject("Camera", &root);
  camera.AddComponent<eng::UICamera>();
  eng::SceneObject& anchor = world.CreateObject("Anchor", &camera);
  world.Instantiate(page->Root(), &anchor).SetName("tutorialpanel");
  auto& tutor = root.AddComponent<mv::ui::MainUITutorialManager>();
  world.RunFrame({0.05f, 0.05f});

  Database::GXModel& model = *Database::GXController::Instance().model;
  eng::Input& input = *eng::Input::Of(world);
  for (const auto& row : steps.ListBean()) {
    model.SetTutorialStep(row.Order);
    menus.currentState = menus.GetState(row.Panel);
    tutor.TriggerTutor();
    for (int i = 0; i < 12; ++i) world.RunFrame({0.05f, 0.05f});  // past the tap-anywhere delay
    input.InjectTouchBegin(0, {640, 360});
    world.RunFrame({0.05f, 0.05f});
    input.InjectTouchEnd(0);
    world.RunFrame({0.05f, 0.05f});
  }
  tutor.Hide();
  menus.currentState = nullptr;
  world.RunFrame({0.05f, 0.05f});
  return 0;
}
