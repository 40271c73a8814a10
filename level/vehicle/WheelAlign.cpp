/*
 * Copies a wheel collider's pose to the drawn wheel and drops slip marks.
 */
#include "level/vehicle/WheelAlign.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/WheelGroundHit.h"
#include "framework/cache/TemplateManager.h"
#include "framework/helpers/SceneObjectHelper.h"

namespace qJ {

void WheelAlign::OnFrame() {
  const eng::WheelCollider* wheel = wheelCollider.Get();
  if (!wheel) return;
  Owner().SetRotation(wheel->Owner().Rotation() *
                      eng::Quaternion::Euler({rotationValue, wheel->SteerAngle(), 0.0f}));
  // At 60 rpm a 0.02 second frame adds 7.2 degrees, which show from the next frame on.
  rotationValue += wheel->Rpm() * kRpmToDegrees * GetWorld().GetTime().DeltaTime();
  eng::WheelGroundHit hit;
  // GetGroundHit must run before the slip is read, because it fills hit.
  if (slipTemplate.empty() || !wheel->GetGroundHit(hit) || std::abs(hit.sidewaysSlip) <= kSlipMark)
    return;
  if (auto mark = TemplateManager::Instance().Get(slipTemplate))
    SceneObjectHelper::Initiate(mark->Root(), hit.point, eng::Quaternion::Identity());
}

}  // namespace qJ
