#pragma once
#include <memory>

#include "engine/core/World.h"
#include "level/PlayingScreens.h"
#include "ui/UIWinLoseState.h"

namespace mv::ui {

// The play screens as the in-play actions and the play loading reach them, with the result
// screen's first-win flag and one-press lock, which live with the result screen.
class ResultPlayScreens : public qJ::PlayingScreens {
 public:
  bool IsFirstWin() const override { return UIWinLoseState::isFirstWin; }
  void ClearResultLock() override { UIWinLoseState::lockRestart2Easymode2Continue = false; }

  // Makes them the world's play screens.
  static void Install(eng::World& world) {
    world.SetService<qJ::IPlayScreens>(std::make_shared<ResultPlayScreens>());
  }
};

}  // namespace mv::ui
