#pragma once
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"
#include "level/actor/CharactorEventAI.h"
#include "level/anim/HostageAnimationController.h"
#include "player/health/HostageHealth.h"

namespace qJ {

// A hostage: a scripted actor on the player's side who walks, runs, kneels and idles on a
// navigation agent with his own animation machine, wears a protect marker for the whole level
// and keeps his health bar up long after a hit. His death, by anyone's shot, fails the mission
// with "HostageBeenKilled". A Stand step leaves his posture as it is (the base does nothing).
class HostageAI : public CharactorEventAI {
 public:
  static constexpr const char* kProtectMarker = "UIPanel/identify/protect_target";
  static constexpr float kProtectMarkerHeight = 2.6f;  // world units above the hostage
  static constexpr float kBarShowSeconds = 320.0f;  // the health bar stays up this long after a hit
  static constexpr float kArrivedDistance = 0.01f;  // ground distance that counts as arrived

  // --- fields ---
  eng::Handle<HostageAnimationController> animController;  // found at the first frame
  float walkSpeed = 1.7f;              // agent speed of a walk, units per second
  float runSpeed = 3.0f;               // agent speed of a run
  eng::Handle<eng::NavAgent> agent;    // found at the first frame
  eng::Handle<HostageHealth> health;   // found at the first frame
  eng::Handle<eng::SceneObject> warn;  // the protect marker, made once

  template <class S>
  static void Describe(S& s) {
    s.Field("walkSpeed", &HostageAI::walkSpeed).Field("runSpeed", &HostageAI::runSpeed);
  }

 protected:
  // Finds the body, the agent and the hit points; the bar's long display; the protect marker.
  void OnFirstFrame() override;

 public:
  // --- actions (the base's behaviour first) ---
  void Idle(const GxEvent* event) override;
  void Walk(const GxEvent* event) override;
  void Run(const GxEvent* event) override;
  void Crouch(const GxEvent* event) override;
  void WalkEnd() override;
  void Hitted() override;
  // The bookkeeping (a protected hostage counts no kill; his score is added), the agent
  // stopped, the fall, then the mission fails.
  void Dead() override;
  bool IsGetDestination() override;

  // Makes the protect marker once and keeps it over the hostage; it stays up after his death.
  void GenWarn();

 private:
  // Sets the agent off at `speed` towards the step's target.
  void MoveTo(const GxEvent* event, float speed);
};

}  // namespace qJ
