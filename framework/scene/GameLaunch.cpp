/*
 * Starts a routine on the first frame that yields once, so the scene request is not made inside
 * OnFirstFrame itself.
 */
#include "framework/scene/GameLaunch.h"

#include "framework/scene/SceneName.h"
#include "framework/scene/SceneSwitcher.h"

namespace mv {

void GameLaunch::OnFirstFrame() { StartRoutine(LaunchC()); }

eng::Routine GameLaunch::LaunchC() {
  co_yield nullptr;
  OnUpdateComplete();
}

void GameLaunch::OnUpdateComplete() { SceneSwitcher::Instance().EnterScene(SceneName::Main); }

}  // namespace mv
