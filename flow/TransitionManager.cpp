/*
 * Runs the scene's single fade to opaque, then hands control to the caller's callback.
 */
#include "flow/TransitionManager.h"

#include "data/sound/SoundManager.h"
#include "data/sound/SoundURI.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/TweenAlpha.h"
#include "platform/bridge/BrumblePlatform.h"

namespace qJ {

void TransitionManager::OnCreate() {
  SingletonBehaviour::OnCreate();
  Owner().SetActive(false);
}

bool TransitionManager::Transition(std::function<void()> callback, bool playSound) {
  if (started_) return false;
  // Never reset, so this object refuses further fades even after the first has ended.
  started_ = true;
  BrumblePlatform::HideAds();
  BrumblePlatform::HideFeatureview();
  if (playSound) {
    if (auto* sound = Database::SoundManager::Instance()) sound->Play(Database::SoundURI::fx_btn_play);
  }
  eng::SceneObject& fade = Owner();
  fade.SetActive(true);
  auto& tween = eng::UITweener::Begin<eng::TweenAlpha>(fade, kDuration);
  tween.from = 0.0f;
  tween.to = 1.0f;
  tween.ignoreTimeScale = true;  // a fade from the pause screen ends at time scale 0
  // Applies the clear state at once, so the object just shown does not appear at an older alpha
  // before the tween runs.
  tween.Sample(0.0f, false);
  if (callback) tween.onFinished.AddOnce(std::move(callback));
  tween.PlayForward();
  return true;
}

}  // namespace qJ
