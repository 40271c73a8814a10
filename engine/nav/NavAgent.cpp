/*
 * Keeps an agent's own record of where it should walk and passes changes on to the world's
 * NavScene. Enabling enters the scene and disabling leaves it; crowdIndex_ tells whether the agent
 * has a place in the crowd, and without one a destination is only remembered.
 */
#include "engine/nav/NavAgent.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavScene.h"

namespace eng {

void NavAgent::OnEnable() {
  scene_ = NavScene::Of(GetWorld());
  if (scene_) scene_->Enter(*this);
}

void NavAgent::OnDisable() {
  // A disabled agent forgets its walk; it sets out again only when told.
  moving_ = false;
  if (scene_) scene_->Leave(*this);
}

void NavAgent::OnRemove() {
  if (scene_) scene_->Leave(*this);
  scene_ = nullptr;
}

bool NavAgent::SetDestination(const Vector3& point) {
  if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) {
    Log::Warning("NavAgent on '", Owner().Name(),
                 "': the destination is not a number; it stands still");
    status_ = NavPathStatus::Invalid;
    moving_ = false;
    if (scene_ && crowdIndex_ >= 0) scene_->Halt(*this);
    return false;
  }
  destination_ = point;
  moving_ = true;
  // Drops the verdict on the previous destination.
  status_ = NavPathStatus::Complete;
  if (!scene_ || crowdIndex_ < 0) return true;  // sets out once it joins the crowd
  return scene_->Request(*this);
}

// Resuming asks for a path again only if a destination is still pending; a repeated call with the
// same state does nothing.
void NavAgent::SetStopped(bool stopped) {
  if (stopped_ == stopped) return;
  stopped_ = stopped;
  if (!scene_ || crowdIndex_ < 0) return;
  if (stopped)
    scene_->Halt(*this);
  else if (moving_)
    scene_->Request(*this);
}

Vector3 NavAgent::Velocity() const { return scene_ ? scene_->VelocityOf(*this) : Vector3{}; }

void NavAgent::SetVelocity(const Vector3& velocity) {
  if (scene_) scene_->SetVelocityOf(*this, velocity);
}

}  // namespace eng
