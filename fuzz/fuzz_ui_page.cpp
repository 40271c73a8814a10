// Pages are templates of widget components: any field values must build, lay out, draw and
// take touches without crashing (bad values are reported and skipped or clamped).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "fuzz/FuzzFolder.h"

// Each input runs the whole life of a page: write it to disk, load it as a template, build it
// under a UI root with a camera, touch it, run frames, then collect draw data and cast a ray.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The static initializer runs once per process, so the atlas is copied for the first input and
  // later inputs only replace the page file.
  static const std::filesystem::path dir = [] {
    auto d = fuzz::MakeFolder("ui-page");
    std::filesystem::create_directories(d / "UI");
    std::filesystem::copy_file(GAME_CONTENT_DIR "/UI/Common.atlas.json", d / "UI" / "Common.atlas.json",
                               std::filesystem::copy_options::overwrite_existing);
    eng::Log::SetStderrLevel(eng::LogLevel::Silent);
    return d;
  }();
  // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
  // before Load reads them.
  std::ofstream(dir / "Page.tpl.json", std::ios::binary).write(reinterpret_cast<const char*>(data), size);

  eng::World world;
  world.GetResources().SetContentRoot(dir);
  eng::UISystem& ui = eng::UISystem::Install(world);
  eng::SceneObject& root = world.CreateObject("UI Root");
  root.AddComponent<eng::UIRoot>();
  world.CreateObject("Camera", &root).AddComponent<eng::UICamera>();
  auto page = world.GetResources().Load<eng::TemplateAsset>("Page");
  if (!page) return 0;
  world.Instantiate(page->Root(), &root);
  eng::Input& input = eng::Input::Install(world);
  input.InjectTouchBegin(0, {640, 360});
  input.InjectTouchMove(0, {700, 380});
  input.InjectTouchEnd(0);
  // Four frames of 0.05 make 0.2 seconds of play.
  for (int i = 0; i < 4; ++i) world.RunFrame({0.05f, 0.05f});
  (void)eng::UIDrawList::Build(world);
  (void)ui.Raycast({10, 10});
  return 0;
}
