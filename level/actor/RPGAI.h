#pragma once
#include <string_view>

#include "data/sound/SoundURI.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "level/actor/SoldierAI.h"

namespace qJ {

// The rocket soldier: a soldier with a launcher instead of a rifle. Its Aim step warns (a glint
// on the soldier, a danger marker over him, an alert call) and its Attack step fires one rocket
// at its target, which kills the player when it lands a second later, unless the mission has
// ended by then, and even when the soldier was killed meanwhile. A hit postpones the shot: a
// hit soldier fires on his own timer, 5 seconds after the last hit (GlobalConfig::RPGResetTime),
// whatever his script does. So the player must kill him between the warning and the shot.
//
// Times are game seconds.
class RPGAI : public SoldierAI {
 public:
  static constexpr const char* kShineTemplate = "Texiao/EnemyShine_Enemy";
  static constexpr const char* kWarnTemplate = "UIPanel/identify/danger_warn";
  static constexpr std::string_view kAlertSound = Database::SoundURI::vx_female_rpgAlert;
  static constexpr std::string_view kFireSound = Database::SoundURI::vx_female_rpgFire;
  static constexpr eng::Vector3 kShinePosition{0.0f, 0.8f, 0.0f};  // local, on the soldier
  static constexpr float kWarnHeight = 2.2f;                       // world units above the soldier
  static constexpr float kWarnAlpha = 0.7f;

  // Launch to impact, shared by every rocket soldier (the helicopter's missile takes twice it).
  static inline float rpgFlyTime = 1.0f;

  // --- fields (per life) ---
  eng::Handle<eng::SceneObject> warn;   // the danger marker, made once, hidden until an aim
  eng::Handle<eng::SceneObject> shine;  // the last glint Shine made
  bool isReset = false;                 // hit: fires by its own timer
  float resetTime = 0.0f;               // since the last hit, counted every frame

  template <class S>
  static void Describe(S& s) {
    SoldierAI::Describe(s);
  }

  // --- script actions ---
  // Faces the target in the standing aim, glints, calls out and shows the danger marker.
  void Aim(const GxEvent* event) override;
  // The soldier's attack stance; then the shot, unless a hit has put it on its own timer.
  void Attack(const GxEvent* event) override;
  void Delay(const GxEvent* /*event*/) override {}
  // The soldier's death; the marker and the last glint go.
  void Dead() override;

  // --- the rocket ---
  // One rocket at the attack target; a second later the player dies unless the mission is over.
  void DoAttack();
  // A new glint on the soldier.
  void Shine();
  // Makes the danger marker once, hidden, over the soldier.
  void GenWarn();
  // From now on the soldier fires on his own timer, from zero.
  void ResetAttack() override;

 protected:
  // Replaces the soldier's firing timer: faces the player while attacking and fires when the
  // postponed shot is due.
  void OnFrame() override;

 private:
  // On the scene's shared routine host, so that the soldier's death does not stop it; the host
  // goes with the world.
  static eng::Routine Impact(eng::Handle<RPGAI> soldier, eng::World& world);
};

}  // namespace qJ
