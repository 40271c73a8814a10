#pragma once
#include <cstdint>
#include <functional>

#include "framework/singleton/SingletonBehaviour.h"
#include "engine/core/Routine.h"

namespace qJ {

class HandAnimationController;

// The firing state of the item in hand: the fire-interval timer (real time), the rounds in the
// clip, the shot, the pistol's one shot per press, the automatic reload at an empty clip, the
// reload and its completion, the hands' return to idle, and the grenade pull and throw. On the
// HUD's fire button, next to FireButtonListener.
class FireButtonHandler : public SingletonBehaviour<FireButtonHandler> {
 public:
  enum class State : std::int32_t { Normal = 0, Aim = 1 };

  static constexpr float kIdleDelay = 1.0f;          // game seconds from a burst's end to idle
  static constexpr float kThrowVoiceDelay = 0.2f;    // game seconds to "vx_fire_in_the_hole"
  static constexpr float kAfterThrowDelay = 0.2f;    // game seconds from throw end to idle
  static constexpr const char* kBuyBoosterPanel = "buyboosterpanel";  // the buy dialog's UI key

  // --- fields ---
  bool isPressed = false;          // not used
  bool isReload = false;           // a reload is under way
  bool isReloadFinished = false;   // the current reload has been completed
  float pressTimeAcc = -1.0f;      // -1 ready; else real seconds since the last shot
  bool firstPress = false;         // written, never read
  int fireCnt = 0;                 // shots since the last release
  bool isGrenadePull = false;      // a grenade is pulled and not yet thrown
  bool isReadyThrow = false;       // released while pulled
  bool isThrow = false;            // the throw has begun
  std::function<void()> updateAmmo;  // set by the HUD; runs after shots, refills and switches
  State currentState = State::Normal;

  template <class S>
  static void Describe(S&) {}

  // --- reads ---
  HandAnimationController* handController() const;
  bool IsGrenadePull() const { return isGrenadePull; }
  bool IsZoomIn() const { return currentState == State::Aim; }

  // --- operations ---
  void PressDown();              // one frame of a held button
  void PressUp(bool idle);       // the button was released
  void Firing();                 // one shot
  void StopFire(bool idle);      // end of a burst
  void Reload();                 // start a reload (also the R key and the HUD's reload button)
  void ReloadFinished(bool idle);
  void PullGrenade();
  void DoThrowGrenade();
  void MarkReadyThrowGrenade() { isReadyThrow = true; }
  void TriggerAim();
  void OnAimZoomChange(float /*value*/) {}
  void ReloadEnd() {}
  void InvokeUpdateAmmo() const {
    if (updateAmmo) updateAmmo();
  }

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  bool HandsReloading() const;
  eng::Routine IdleC();
  eng::Routine ReloadEndC();
};

}  // namespace qJ
