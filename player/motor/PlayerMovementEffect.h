#pragma once
#include <functional>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/ui/TweenPosition.h"
#include "framework/singleton/SingletonBehaviour.h"

namespace qJ {

// Crouching and standing: moves the player's camera holder (this component's object) down and
// back up with short position tweens, and tells the HUD when a move has finished. The stance
// changes only when its tween ends. A four-step head bob (OnFinished) is kept for content that
// wires it; nothing in the game starts it.
class PlayerMovementEffect : public SingletonBehaviour<PlayerMovementEffect> {
 public:
  float offsetX = 0.1f;          // head-bob amplitudes, halved while crouched
  float offsetY = 0.15f;
  float duration = 0.3f;         // seconds of a head-bob step and of the return after walking
  float crouchDuration = 0.17f;  // seconds down; standing up takes kStandExtra longer
  float crouchOffsetY = 0.7f;    // how far the holder goes down
  std::function<void()> standOrCrouchFinished;   // after each finished crouch or stand (the HUD's icons)

  static constexpr float kStandExtra = 0.1f;

  template <class S>
  static void Describe(S& s) {
    s.Field("offsetX", &PlayerMovementEffect::offsetX).Field("offsetY", &PlayerMovementEffect::offsetY);
    s.Field("duration", &PlayerMovementEffect::duration);
    s.Field("crouchDuration", &PlayerMovementEffect::crouchDuration);
    s.Field("crouchOffsetY", &PlayerMovementEffect::crouchOffsetY);
  }

  // --- state
  bool IsCrouched() const { return isCrouched; }
  bool IsCrouching() const { return isCrouching; }   // a crouch or stand move runs
  float OffsetX() const { return isCrouched ? offsetX * 0.5f : offsetX; }
  float OffsetY() const { return isCrouched ? offsetY * 0.5f : offsetY; }
  // The rest position of the current stance.
  eng::Vector3 GetOriginLocalPosition() const;

  // --- operations
  // Toggles between standing and crouched; ignored while a move runs.
  void Crouch();
  // Clears the crouched flag at once: no move, no callback.
  void Stand();
  // The joystick's press: nothing to do.
  void Moving() {}
  // After walking: aims the holder's tween back at the rest position (without starting it).
  void StopMoving();
  // One step of the head bob.
  void OnFinished();

 protected:
  void OnFirstFrame() override;

 private:
  // Ends a move: the new stance, then the HUD's callback.
  void Finish(bool crouched);

  bool isCrouched = false;
  bool isCrouching = false;
  eng::Vector3 originLocalPostion;         // standing rest position, taken on the first frame
  eng::Handle<eng::TweenPosition> tweenPosition;   // the holder's tween, once a crouch made it
  int step = 0;                            // head-bob position, 0..3
};

}  // namespace qJ
