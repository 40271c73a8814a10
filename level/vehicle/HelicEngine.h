#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "level/vehicle/VehicleEngine.h"

namespace qJ {

class EnemyHelicBehavior;
class HelicopterEngine;

// The enemy helicopter's scripted actor: it flies its script's moves four times as fast as a car
// with its engine sound on, hands attacks, aims and missiles to its weapons, and after a missile
// launch ends the level with the player's death once the missile lands, unless the helicopter
// is shot down first. It is removed 6 game seconds after its death.
class HelicEngine : public VehicleEngine {
 public:
  static constexpr float kDeadRemoveSeconds = 6.0f;
  static constexpr const char* kFailReason = "PlayerDead";

  eng::Handle<EnemyHelicBehavior> behavior;  // the weapons, on the same object
  eng::Handle<eng::SceneObject> target;      // the last move's target
  eng::Handle<HelicopterEngine> engine;      // rotors and the physics switch

  template <class S>
  static void Describe(S& s) {
    VehicleEngine::Describe(s);
  }

  void Init() override;
  void Walk(const GxEvent* event) override;
  void Run(const GxEvent* event) override;
  void Attack(const GxEvent* event) override;
  void Aim(const GxEvent* event) override;
  void MissileAttack(const GxEvent* event) override;
  // The engine sound.
  void PlayBgMusic();

 protected:
  // The way to the last move's target goes onto the engine's virtual keys, for a free flight
  // to read; a scripted flight does not.
  void OnFrame() override;

 private:
  bool IsPhysical() const;
  eng::Routine FailureC();
};

}  // namespace qJ
