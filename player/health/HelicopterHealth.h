#pragma once
#include "engine/anim/Animation.h"
#include "engine/core/Handle.h"
#include "player/health/Health.h"
#include "player/health/VehicleHitEffects.h"
#include "player/seams/IHelicWeapons.h"

namespace qJ {

// An enemy helicopter: hits add smoke and fire; at 0 its weapons stop, and a moment later it
// falls under physics, spinning, as a smoking wreck that stays in the scene. Its rotor
// animation starts after a random delay, so several helicopters do not move in step. Its kill
// and score are its actor's. Default total 300.
class HelicopterHealth : public Health {
 public:
  static constexpr int kDefaultTotal = 300;
  static constexpr const char* kDeathExplosion = "Texiao/Explode_sky_01";
  static constexpr const char* kRotorClip = "Enemy_helicopter_01";

  eng::Handle<eng::SceneObject> normal;     // "Container/zhishengfeiji_d", the intact model
  eng::Handle<eng::SceneObject> crash;      // "Container/zhishengfeiji_cash", the wreck
  eng::Handle<eng::SceneObject> fan;        // "Container/zhishengfeiji_d_01", the rotor model
  ComponentRef<IHelicWeapons> helicBehavior;  // the helicopter's weapons
  eng::Handle<eng::SceneObject> container;  // child "Container": the body with models, effects and bar
  VehicleHitEffects hitEffects;             // hit counter and the effects made so far

  HelicopterHealth() { bloodBarOffset = {0.0f, 9.0f}; }

  template <class S>
  static void Describe(S& s) {
    Health::Describe(s);
  }

 protected:
  // Container, camera marker, default total, weapons, models, actor; the intact look, and the
  // rotor animation started after a random delay.
  void OnFirstFrame() override;

 public:
  void BeInjured(const HitParam* parm) override;
  // Animation off, bar, the death explosion, weapons dead, and the crash begun on the
  // routine host of the scene (it runs on whatever becomes of this component).
  void DeadExec(const HitParam* parm) override;
  // Full points, and the weapons live again.
  void Reborn() override;
  // The bar from "UI/BloodBar" in its own colours, kept over the container.
  void InitBloodBar() override;

  // Intact model and rotor shown exactly when isNormal, the wreck exactly when not.
  void SetStatus(bool isNormal);
  // The object and its direct children get that active state.
  static void SetActive(eng::SceneObject* object, bool active);
  // The weapons, looked up on first need.
  IHelicWeapons* GetAI();
  // The hit's smoke and fire (see VehicleHitEffects).
  void HitEffect(const eng::Vector3& hitPoint);

 private:
  eng::Routine StartAnimationC(eng::Handle<eng::Animation> animation);
  static eng::Routine CrashC(eng::Handle<HelicopterHealth> helicopter);
};

}  // namespace qJ
