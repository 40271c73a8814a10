#include "ui/UIDangerWarn.h"

#include "data/sound/SoundManager.h"
#include "engine/ui/TweenAlpha.h"

namespace mv::ui {

void UIDangerWarn::OnCreate() {
  SingletonBehaviour::OnCreate();
  // Made at once rather than on the first frame: the level's first health change may come first.
  if (!bgBlood) return;
  eng::TweenAlpha& pulse = eng::TweenAlpha::Begin(*bgBlood, kPulseSeconds, kPulseFaint);
  pulse.from = 1.0f;
  pulse.style = eng::UITweener::Style::PingPong;
  pulse.ignoreTimeScale = true;
  pulse.ResetToBeginning();
  tween = eng::Handle<eng::TweenAlpha>(&pulse);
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
