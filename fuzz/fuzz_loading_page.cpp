// The loading page's layout comes from content: whatever the template holds (parts missing,
// of the wrong kind, or odd values), showing it, driving its bar and setting its targets must
// go on without crashing, with what is missing reported.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/ui/UISystem.h"
#include "framework/FrameworkComponents.h"
#include "framework/scene/MySceneParm.h"
#include "framework/scene/SceneManager.h"
#include "framework/scene/SceneSwitcher.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzWorld.h"
#include "page/MVUIManager.h"
#include "page/PageComponents.h"
#include "page/PageLoading.h"
#include "ui/GameUiComponents.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path dir = [] {
    auto d = fuzz::MakeFolder("loading-page");
    std::filesystem::create_directories(d / "UIPage");
    std::filesystem::create_directories(d / "UI");
    std::filesystem::copy(GAME_CONTENT_DIR "/UI", d / "UI",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy(GAME_CONTENT_DIR "/Excel", d / "Excel",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    eng::Log::SetStderrLevel(eng::LogLevel::Silent);
    return d;
  }();
  static fuzz::FuzzWorld fuzzWorld([](eng::World& world) {
    world.GetResources().SetContentRoot(dir);
    eng::UISystem::Install(world);
    qJ::RegisterFrameworkComponents(world.Registry());
    mv::ui::RegisterGameUiComponents(world.Registry());
    mv::ui::RegisterPageComponents(world.Registry());
  });
  // The last input's pages go, their kept objects too, so this input's page is made again.
  auto& pages = mv::ui::MVUIManager::Instance();
  for (auto& [key, page] : pages.cacheGlobalPages)
    if (eng::SceneObject* object = page ? page->SceneObject() : nullptr)
      object->GetWorld().Destroy(object);
  pages.cacheGlobalPages.clear();
  pages.cacheLocalPages.clear();
  eng::World& world = fuzzWorld.Reset();
  std::ofstream(dir / "UIPage" / "loading.tpl.json", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  mv::SceneSwitcher::Instance().targetSceneName = "Loading";
  const int level = size > 0 ? (data[0] % 2 ? 4 : 0) : 1000;  // pistol-only, ordinary or training
  mv::SceneManager::Instance().SetSceneParam("Loading", std::make_shared<mv::MySceneParm>(level, false));

  for (int show = 0; show < 2; ++show) {
    auto page = pages.Show<mv::ui::PageLoading>();
    if (!page) return 0;
    for (int i = 0; i < 3; ++i) {
      page->UpdateProgress(0.4f * static_cast<float>(i));
      world.RunFrame({0.016f, 0.016f});
    }
    page->Prepare();
    pages.CloseAll();
  }
  return 0;
}
