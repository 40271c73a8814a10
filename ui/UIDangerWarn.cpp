#include "ui/UIDangerWarn.h"

#include "data/sound/SoundManager.h"
#include "engine/ui/TweenAlpha.h"
#include "ui/TweenHelper.h"

namespace mv::ui {

void UIDangerWarn::OnCreate() {
  SingletonBehaviour::OnCreate();
  // Made at once rather than on the first frame: the level's first health change may come first.
  if (!bgBlood) return;
  tween = eng::Handle<eng::TweenAlpha>(
      &TweenHelper::AddAlphaPulse(*bgBlood, 1.0f, kPulseFaint, kPulseSeconds));
}

void UIDangerWarn::SetBlood(bool isWarn) {
  if (bgBlood) bgBlood->SetActive(isWarn);
  Database::SoundManager* sound = Database::SoundManager::Instance();
  if (isWarn) {
    if (tween) {
      tween->ResetToBeginning();
      tween->PlayForward();
    }
    if (sound) sound->TurnLowHP(true);
    if (healthKitBlink) healthKitBlink();
  } else {
    if (sound) sound->TurnLowHP(false);
    if (healthKitStopBlink) healthKitStopBlink();
  }
}

}  // namespace mv::ui
