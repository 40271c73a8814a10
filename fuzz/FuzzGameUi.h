#pragma once
#include <filesystem>
#include <memory>

#include "data/DataComponents.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "framework/FrameworkComponents.h"
#include "level/LevelComponents.h"
#include "player/PlayerComponents.h"
#include "tests/support/MemorySettingStore.h"
#include "ui/GameUiComponents.h"

namespace fuzz {

// The services and components a screen page binds to in the game: the widget kit with its
// input, every component a page or the play scene around it may name, and the game's UI hooks.
// Page fuzzers install it once into their FuzzWorld, over their own content folder.
inline void InstallGameUi(eng::World& world, const std::filesystem::path& contentRoot) {
  eng::UISystem::Install(world);
  eng::Input::Install(world);
  eng::RegisterRenderComponents(world.Registry());
  qJ::RegisterFrameworkComponents(world.Registry());
  Database::RegisterDataComponents(world.Registry());
  mv::ui::RegisterGameUiComponents(world.Registry());
  qJ::RegisterLevelComponents(world.Registry());
  qJ::RegisterPlayerComponents(world.Registry());
  mv::ui::InstallGameUi(world);
  world.SetService<Database::ISettingStore>(std::make_shared<Database::MemorySettingStore>());
  world.GetResources().SetContentRoot(contentRoot);
}

}  // namespace fuzz
