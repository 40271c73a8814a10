/*
 * Takes a helicopter from a staggered rotor start through its hits to the crash. The first frame
 * looks up the container and the models under it, which the later steps reuse. DeadExec deals at
 * once with animation, bar, explosion and weapons, then leaves the fall to CrashC, which waits
 * before it swaps the intact look for the wreck. A lookup may come back empty, so the steps test
 * their handles and skip what is missing.
 */
#include "player/health/HelicopterHealth.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "engine/physics/Rigidbody.h"
#include "framework/helpers/SceneObjectHelper.h"
#include "framework/routine/Handler.h"

namespace qJ {
namespace {

constexpr float kRotorSpeed = 0.5f;
constexpr int kMaxStartDelay = 2;     // whole seconds, drawn from 0 to 2
constexpr float kCrashDelay = 0.1f;   // game seconds from the death to the fall
constexpr float kCrashSpin = 1.0f;    // radians per second about the vertical, either way
constexpr float kCrashDrag = 0.23f;
constexpr const char* kWreckSmoke = "Texiao/Smoke_plane_01";

}  // namespace

void HelicopterHealth::OnFirstFrame() {
  container = Owner().FindChild("Container");
  TakeDeadCamWatchPosition("Container/DeadCamWatchPosition");
  ApplyDefaultTotal(kDefaultTotal);
  helicBehavior = ComponentRef<IHelicWeapons>::On(Owner());
  normal = Owner().FindChild("Container/zhishengfeiji_d");
  crash = Owner().FindChild("Container/zhishengfeiji_cash");
  fan = Owner().FindChild("Container/zhishengfeiji_d_01");
  ai = ComponentRef<ICharactorEventAI>::On(Owner());
  SetStatus(true);
  auto* animation = Owner().GetComponentInChildren<eng::Animation>();
  if (!animation) return;
  if (eng::AnimationState* rotor = animation->State(kRotorClip)) rotor->SetSpeed(kRotorSpeed);
  // Stopped here so that the rotor stands still until the routine's random wait is over.
  animation->Stop();
  StartRoutine(StartAnimationC(animation));
}

eng::Routine HelicopterHealth::StartAnimationC(eng::Handle<eng::Animation> animation) {
  // The upper bound is exclusive for whole numbers: Range(0, 3) draws 0, 1 or 2.
  co_yield eng::WaitForSeconds{static_cast<float>(eng::Random::Range(0, kMaxStartDelay + 1))};
  if (animation) animation->Play();
}

void HelicopterHealth::BeInjured(const HitParam* parm) {
  HitEffect(HitParam::PointOr(parm, Owner().Position()));
  ShowBarPoints();
}

void HelicopterHealth::DeadExec(const HitParam* parm) {
  Health::DeadExec(parm);
  if (auto* animation = Owner().GetComponentInChildren<eng::Animation>()) animation->Stop();
  ShowBarPoints();
  HitEffect(HitParam::PointOr(parm, Owner().Position()));
  if (IHelicWeapons* weapons = GetAI()) weapons->Dead();
  Handler::Instance().StartRoutineTask(CrashC(this));
}

eng::Routine HelicopterHealth::CrashC(eng::Handle<HelicopterHealth> helicopter) {
  co_yield eng::WaitForSeconds{kCrashDelay};
  // The routine runs on another host, so the helicopter may be gone after the wait; the handle is
  // tested before anything is touched.
  if (!helicopter) co_return;
  HelicopterHealth& self = *helicopter;
  if (auto* body = self.GetComponent<eng::Rigidbody>()) {
    body->SetUseGravity(true);
    body->SetKinematic(false);
    // Range(0, 2) gives 0 or 1, an even choice between the two directions.
    const float spin = eng::Random::Range(0, 2) == 0 ? -kCrashSpin : kCrashSpin;
    body->SetAngularVelocity({0.0f, spin, 0.0f});
    body->SetDrag(kCrashDrag);
  }
  self.PlaySound("fx_barrelExplode", SceneCamera());
  self.SetStatus(false);
  // Only the smoke needs the container; sound and wreck have been handled by now.
  if (!self.container) co_return;
  if (eng::SceneObject* smoke = SceneObjectHelper::Initiate(kWreckSmoke)) {
    smoke->SetParent(self.container.Get());
    smoke->SetLocalPosition(eng::Vector3::Zero());
    // Kept with the other effects so that ClearEffects destroys the smoke too.
    self.effects.emplace_back(smoke);
  }
}

void HelicopterHealth::Reborn() {
  Health::Reborn();
  if (IHelicWeapons* weapons = GetAI()) weapons->Reborn();
}

void HelicopterHealth::InitBloodBar() {
  if (container) MakeBloodBar("UI/BloodBar", *container);
}

void HelicopterHealth::SetStatus(bool isNormal) {
  SetActive(normal.Get(), isNormal);
  SetActive(fan.Get(), isNormal);
  SetActive(crash.Get(), !isNormal);
}

void HelicopterHealth::SetActive(eng::SceneObject* object, bool active) {
  if (!object) return;
  object->SetActive(active);
  for (eng::SceneObject* child : object->Children()) child->SetActive(active);
}

IHelicWeapons* HelicopterHealth::GetAI() {
  // An empty reference is looked up again at each call, and the result can still be null, so
  // callers test it.
  if (!helicBehavior) helicBehavior = ComponentRef<IHelicWeapons>::On(Owner());
  return helicBehavior.Get();
}

void HelicopterHealth::HitEffect(const eng::Vector3& hitPoint) {
  eng::SceneObject& mount = container ? *container : Owner();
  hitEffects.Apply(*this, hitPoint, kDeathExplosion, mount, VehicleHitEffects::Mount::Container);
}

}  // namespace qJ
