#pragma once
#include <functional>
#include <memory>

#include "app/GameBoot.h"
#include "bench/BiggestLevel.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/desktop/DesktopSession.h"
#include "framework/scene/MySceneParm.h"
#include "framework/scene/PlayLoadingHelper.h"
#include "framework/scene/SceneManager.h"
#include "framework/scene/SceneName.h"
#include "framework/scene/SceneSwitcher.h"

namespace bench {

// The game booted and playing its biggest level, from the menus as a player enters it: headless,
// or drawn offscreen at a size through the desktop session as the game draws its window.
struct PlayingGame {
  static constexpr eng::FrameStep kFrame{1.0f / 60.0f, 1.0f / 60.0f};

  eng::World world;
  std::unique_ptr<eng::DesktopSession> session;  // drawn games only; goes before the world
  BiggestLevel level;
  bool playing = false;

  // `inMenus` runs once the menus are reached, before the level is entered.
  explicit PlayingGame(const std::function<void()>& inMenus = {}) { Enter(inMenus); }
  PlayingGame(int width, int height, const std::function<void()>& inMenus = {}) {
    eng::RenderHost::Options options;
    options.width = width;
    options.height = height;
    options.offscreen = true;
    session = std::make_unique<eng::DesktopSession>(world, options);
    if (session->Draws()) Enter(inMenus);
  }
  // One frame of the game; a drawn one is drawn and shown.
  void Frame() {
    if (session)
      session->RunFrame(kFrame);
    else
      world.RunFrame(kFrame);
  }

 private:
  void Enter(const std::function<void()>& inMenus) {
    eng::Log::SetStderrLevel(eng::LogLevel::Silent);
    if (game::BootGame(world, GAME_CONTENT_DIR)) return;
    level = BiggestLevel::Find();
    if (level.id < 0) return;
    for (int i = 0; i < 900 && world.SceneName() != "Main"; ++i) Frame();
    for (int i = 0; i < 300 && mv::SceneSwitcher::Instance().IsSwitching(); ++i) Frame();
    if (inMenus) inMenus();
    mv::SceneManager::Instance().SetSceneParam(mv::SceneName::Play,
                                               std::make_shared<mv::MySceneParm>(level.id, false));
    mv::SceneSwitcher::Instance().EnterScene(mv::SceneName::Play);
    for (int i = 0; i < 900 && !playing; ++i) {
      Frame();
      const auto* helper = mv::PlayLoadingHelper::Existing();
      playing = world.SceneName() == mv::SceneName::Play && helper && helper->IsLoadingFinished();
    }
  }
};

}  // namespace bench
