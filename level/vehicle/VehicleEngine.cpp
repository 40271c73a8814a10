/*
 * Drives a vehicle along scripted moves with two tweens, one for position and one for rotation.
 * Walk and Run both lead to StartMove, which starts the WalkC routine; that routine launches the
 * leg, waits, launches the turn and at last raises isGetToDestination, the flag the script polls.
 * Dead cuts all this off and starts the removal wait.
 */
#include "level/vehicle/VehicleEngine.h"

#include <algorithm>
#include <cmath>

#include "data/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/core/World.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"

namespace qJ {
namespace {

// Aims a tween on game time from `from` to `to` and starts it; a zero-length one lands at once.
template <class Tween>
void Launch(Tween& tween, float seconds, const eng::Vector3& from, const eng::Vector3& to) {
  tween.from = from;
  tween.to = to;
  tween.duration = seconds;
  tween.ignoreTimeScale = false;
  tween.PlayForward();
  tween.ResetToBeginning();
  // A move whose ends share the same x and z takes 0 seconds, so the end value is set directly and
  // the tween switched off.
  if (seconds <= 0.0f) {
    tween.SetCurrentValueToEnd();
    tween.SetEnabled(false);
  }
}

template <class Tween>
Tween& AddDisabled(eng::SceneObject& object) {
  // An existing tween is reused, so calling Init again does not add a second one.
  Tween* tween = object.GetComponent<Tween>();
  if (!tween) tween = &object.AddComponent<Tween>();
  tween->ignoreTimeScale = false;
  tween->SetEnabled(false);
  return *tween;
}

}  // namespace

void VehicleEngine::Init() {
  tween = &AddDisabled<eng::TweenPosition>(Owner());
  eng::TweenRotation& turn = AddDisabled<eng::TweenRotation>(Owner());
  turn.quaternionLerp = true;  // the shortest arc between the two orientations
  tRot = &turn;
  if (auto* engine = Owner().GetComponent<eng::AudioSource>())
    if (auto* sounds = Database::SoundManager::Instance()) sounds->AddSfxAudio(engine);
}

void VehicleEngine::SetSpeedFactor(double factor) {
  speedFactor = factor > 0.0 ? static_cast<float>(factor) : 1.0f;
}

float VehicleEngine::Distance(const eng::Vector3& a, const eng::Vector3& b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

// For 60 units at speed 6 a car takes 10 seconds, an enemy helicopter 2.5 and the player's
// helicopter 15.
float VehicleEngine::MoveSeconds(float groundDistance, float speed, EntityType type) {
  float seconds = groundDistance / speed;
  if (type == EntityType::EnemyHelicopter) seconds *= kEnemyHelicopterTime;
  if (type == EntityType::PlayerHelicopter) seconds *= kPlayerHelicopterTime;
  return seconds;
}

void VehicleEngine::Walk(const GxEvent* event) {
  CharactorEventAI::Walk(event);
  StartMove(event);
}

void VehicleEngine::Run(const GxEvent* event) {
  CharactorEventAI::Run(event);
  StartMove(event);
}

void VehicleEngine::StartMove(const GxEvent* event) {
  // The step's speed is stored before the target is tested and stays in force for later moves that
  // bring none of their own.
  if (event && event->speedFactor > 0.0) speedFactor = static_cast<float>(event->speedFactor);
  if (!event || !event->moveTarget) {
    // Nothing to drive to: the step is done where the vehicle stands.
    eng::Log::Warning("vehicle '", Owner().Name(), "': a move without a target ends at once");
    isGetToDestination = true;
    return;
  }
  if (!tween || !tRot) Init();  // a move before the first frame
  StartRoutine(WalkC(event->moveTarget));
}

eng::Routine VehicleEngine::WalkC(eng::Handle<eng::SceneObject> target) {
  isGetToDestination = false;
  const eng::Vector3 from = Owner().LocalPosition();
  const eng::Vector3 to = target->Position();
  const eng::Vector3 facing = target->EulerAngles();
  const float seconds = MoveSeconds(Distance(from, to), speedFactor, GetType());
  if (eng::TweenPosition* leg = tween.Get()) Launch(*leg, seconds, from, to);
  // A 10 second move drives for 2 seconds and then turns during the last 8. A 5 second move turns
  // all the way, and the first wait is 0.
  const float turnSeconds = std::min(seconds, ROT_DURATION);
  co_yield eng::WaitForSeconds{seconds - turnSeconds};
  // The starting angles are read after the wait, so the turn begins from the orientation the
  // vehicle has by then.
  if (eng::TweenRotation* turn = tRot.Get())
    Launch(*turn, turnSeconds, Owner().LocalEulerAngles(), facing);
  co_yield eng::WaitForSeconds{turnSeconds};
  isGetToDestination = true;
}

void VehicleEngine::Dead() {
  CharactorEventAI::Dead();
  // This must come before RemoveC is started, or the removal would be stopped too. It also ends
  // WalkC, so a move cut short by death no longer raises isGetToDestination.
  StopAllRoutines();
  if (eng::TweenPosition* leg = tween.Get()) leg->SetEnabled(false);
  if (eng::TweenRotation* turn = tRot.Get()) turn->SetEnabled(false);
  StartRoutine(RemoveC());
}

eng::Routine VehicleEngine::RemoveC() {
  co_yield eng::WaitForSeconds{deadRemoveTime};
  GetWorld().Destroy(&Owner());
}

}  // namespace qJ
