/*
 * Carries out script steps by pairing an animation with a movement of the navigation agent. Walk
 * and Run both go through MoveTo, which enables the agent and gives it a speed and a destination;
 * IsGetDestination then measures the way left, and WalkEnd switches the agent off again. The
 * overrides call the base first, so its moving and dead flags are set before the body reacts.
 * Missing components are skipped, and the rest of the action still runs.
 */
#include "level/actor/HostageAI.h"

#include <cmath>

#include "engine/core/World.h"
#include "level/FailParm.h"
#include "player/seams/ILevelMissionManager.h"

namespace qJ {

void HostageAI::OnFirstFrame() {
  animController =
      eng::Handle<HostageAnimationController>(Owner().GetComponent<HostageAnimationController>());
  agent = eng::Handle<eng::NavAgent>(Owner().GetComponent<eng::NavAgent>());
  health = eng::Handle<HostageHealth>(Owner().GetComponent<HostageHealth>());
  if (health)
    if (IBloodBar* bar = health->GetBloodBar()) bar->SetShowDuration(kBarShowSeconds);
  GenWarn();
}

void HostageAI::GenWarn() {
  // If the marker could not be made, the handle stays empty and a later call tries again.
  if (!warn) warn = eng::Handle<eng::SceneObject>(MakeMarker(kProtectMarker, kProtectMarkerHeight));
}

void HostageAI::Idle(const GxEvent* event) {
  CharactorEventAI::Idle(event);
  if (animController) animController->Idle();
}

void HostageAI::Walk(const GxEvent* event) {
  CharactorEventAI::Walk(event);
  if (animController) animController->Walk();
  MoveTo(event, walkSpeed);
}

void HostageAI::Run(const GxEvent* event) {
  CharactorEventAI::Run(event);
  if (animController) animController->Run();
  MoveTo(event, runSpeed);
}

void HostageAI::MoveTo(const GxEvent* event, float speed) {
  if (!agent) return;
  agent->SetEnabled(true);
  agent->SetSpeed(speed);
  // Without a target the speed still changes, but the agent's destination is left as it was.
  if (event && event->moveTarget) agent->SetDestination(event->moveTarget->Position());
}

void HostageAI::Crouch(const GxEvent* event) {
  CharactorEventAI::Crouch(event);
  if (animController) animController->CrouchAim();
}

void HostageAI::WalkEnd() {
  CharactorEventAI::WalkEnd();
  if (agent) agent->SetEnabled(false);
}

void HostageAI::Hitted() {
  CharactorEventAI::Hitted();
  if (animController) animController->Hit();
}

void HostageAI::Dead() {
  if (isDead) return;
  CharactorEventAI::Dead();
  WalkEnd();  // his script stops with him: a walk under way would drag the body on
  if (animController) animController->Dead();
  if (auto* mission = GetWorld().GetService<ILevelMissionManager>())
    mission->MissionFail(FailParm::kHostageBeenKilled);
}

bool HostageAI::IsGetDestination() {
  if (!agent) return false;
  const eng::Vector3 here = Owner().Position();
  const eng::Vector3& there = agent->Destination();
  // Height is ignored: 0.003 off in x and 0.004 in z is 0.005, which counts as arrived even on a
  // different level.
  return std::hypot(here.x - there.x, here.z - there.z) < kArrivedDistance;
}

}  // namespace qJ
