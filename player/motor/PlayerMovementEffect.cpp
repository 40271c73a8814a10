/*
 * Moves its object between a standing and a crouched rest position with a position tween. Crouch
 * picks the target from the current stance and blocks further toggles until the tween's callback
 * reaches Finish, which sets the new stance. StopMoving and OnFinished reuse the tween that Crouch
 * made, so both do nothing before the first crouch.
 */
#include "player/motor/PlayerMovementEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/TweenPosition.h"

namespace qJ {

void PlayerMovementEffect::OnFirstFrame() { originLocalPostion = Owner().LocalPosition(); }

eng::Vector3 PlayerMovementEffect::GetOriginLocalPosition() const {
  return isCrouched ? originLocalPostion + eng::Vector3{0, -crouchOffsetY, 0} : originLocalPostion;
}

void PlayerMovementEffect::Crouch() {
  if (isCrouching) return;
  isCrouching = true;
  const bool standingUp = isCrouched;
  const eng::Vector3 target = standingUp ? originLocalPostion : originLocalPostion + eng::Vector3{0, -crouchOffsetY, 0};
  eng::TweenPosition& tween =
      eng::TweenPosition::Begin(Owner(), standingUp ? crouchDuration + kStandExtra : crouchDuration, target);
  // Going down always starts from the standing rest, wherever a head bob left the holder.
  if (!standingUp) tween.from = originLocalPostion;
  tweenPosition = eng::Handle<eng::TweenPosition>(&tween);
  eng::Handle<PlayerMovementEffect> self(this);
  // The handle is tested when the tween ends, so a component destroyed during the move gets no
  // Finish call.
  tween.onFinished.Set([self, standingUp] {
    if (self) self->Finish(!standingUp);
  });
}

void PlayerMovementEffect::Finish(bool crouched) {
  // Both flags are settled before the callback, so it reads the new stance and may start another
  // Crouch.
  isCrouched = crouched;
  isCrouching = false;
  if (standOrCrouchFinished) standOrCrouchFinished();
}

void PlayerMovementEffect::Stand() {
  if (isCrouched) isCrouched = false;
}

void PlayerMovementEffect::StopMoving() {
  eng::TweenPosition* tween = tweenPosition.Get();
  if (isCrouching || !tween) return;
  tween->SetStartToCurrentValue();
  tween->ResetToBeginning();
  tween->duration = duration;
  tween->to = GetOriginLocalPosition();
  tween->onFinished.Clear();
}

void PlayerMovementEffect::OnFinished() {
  eng::TweenPosition* tween = tweenPosition.Get();
  if (!tween) return;
  tween->SetStartToCurrentValue();
  tween->ResetToBeginning();
  const eng::Vector3 rest = GetOriginLocalPosition();
  // Steps 0 and 2 dip to opposite sides, 1 and 3 return to rest. Crouched with the default
  // amplitudes, step 0 aims 0.05 sideways and 0.075 down.
  const eng::Vector3 offsets[] = {{OffsetX(), -OffsetY(), 0}, {}, {-OffsetX(), -OffsetY(), 0}, {}};
  tween->to = rest + offsets[step];
  tween->SetEnabled(true);
  step = (step + 1) % 4;
}

}  // namespace qJ
