/*
 * Runs an action behind the scene's fade, or at once where there is none; FadeInto uses this to
 * enter a level.
 */
#include "flow/LevelStart.h"

#include <memory>

#include "data/sound/SoundManager.h"
#include "data/sound/SoundURI.h"
#include "flow/TransitionManager.h"
#include "framework/scene/MySceneParm.h"
#include "framework/scene/SceneManager.h"
#include "framework/scene/SceneName.h"
#include "framework/scene/SceneSwitcher.h"

namespace qJ {

bool LevelStart::FadeThen(std::function<void()> then, bool playSound) {
  if (TransitionManager* fade = TransitionManager::Instance())
    return fade->Transition(std::move(then), playSound);
  // Transition plays the sound itself, so only the path without a fade has to do it here.
  if (playSound) {
    if (auto* sound = Database::SoundManager::Instance())
      sound->Play(Database::SoundURI::fx_btn_play);
  }
  then();
  return true;
}

bool LevelStart::FadeInto(int levelId, int chargedEnergy) {
  auto param = std::make_shared<mv::MySceneParm>(levelId, false);
  param->chargedEnergy = chargedEnergy;
  // The parameter is stored inside the callback, so a refused fade leaves the earlier one
  // untouched.
  return FadeThen(
      [param] {
        mv::SceneManager::Instance().SetSceneParam(mv::SceneName::Play, param);
        mv::SceneSwitcher::Instance().EnterScene(mv::SceneName::Play);
      },
      true);
}

}  // namespace qJ
