#pragma once
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "level/actor/CharactorEventAI.h"

namespace eng {
class TweenPosition;
class TweenRotation;
}  // namespace eng

namespace qJ {

// The scripted actor of a vehicle on rails: the player's car and helicopter, and (through
// HelicEngine) the enemy helicopter. A move step slides the vehicle in a straight line to the
// step's target at constant speed, with no physics, and turns it to the target's orientation
// over the last stretch so that it arrives and finishes turning at the same moment. Only the
// ground distance sets the time, so climbing is free. After its death the vehicle's object goes
// a few seconds later.
//
// Times are game seconds: moves and turns slow down with the game. The vehicle must be a root
// object (its local pose is its world pose).
class VehicleEngine : public CharactorEventAI {
 public:
  static constexpr float ROT_DURATION = 8.0f;  // longest final turn, game seconds
  // A move's time against a car's at the same speed, by who drives it.
  static constexpr float kEnemyHelicopterTime = 0.25f;
  static constexpr float kPlayerHelicopterTime = 1.5f;

  // --- settings (template; the level builder sets the speed) ---
  float speedFactor =
      1.0f;  // world units per game second over the ground, before the kind's factor
  float deadRemoveTime = 3.0f;  // game seconds from death to the object's removal

  // --- per move ---
  eng::Handle<eng::TweenPosition> tween;  // the straight leg; made by Init
  eng::Handle<eng::TweenRotation> tRot;   // the final turn; made by Init
  bool isGetToDestination = false;        // the move and its turn are done

  template <class S>
  static void Describe(S& s) {
    s.Field("speedFactor", &VehicleEngine::speedFactor)
        .Field("deadRemoveTime", &VehicleEngine::deadRemoveTime);
  }

  // --- script actions ---
  void Run(const GxEvent* event) override;
  void Walk(const GxEvent* event) override;
  bool IsGetDestination() override { return isGetToDestination; }
  // The base's books (once), then every routine stops, the tweens halt and the object goes
  // deadRemoveTime later; a second call restarts that wait.
  void Dead() override;
  // The tweens, disabled, and the engine sound under the sound-effects switch.
  virtual void Init();

  // The level builder's speed: 0 or less counts as 1.
  void SetSpeedFactor(double factor);

  // Distance between the points' projections on the ground (x, z).
  static float Distance(const eng::Vector3& a, const eng::Vector3& b);
  // Game seconds of a move over `groundDistance` at `speed` for that kind of vehicle.
  static float MoveSeconds(float groundDistance, float speed, EntityType type);

 protected:
  void OnFirstFrame() override { Init(); }

 private:
  void StartMove(const GxEvent* event);
  eng::Routine WalkC(eng::Handle<eng::SceneObject> target);
  eng::Routine RemoveC();
};

}  // namespace qJ
