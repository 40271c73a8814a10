/*
 * Ties a component to its owner's world, which is told when the enabled flag changes and runs the
 * component's routines.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace eng {

World& Component::GetWorld() const { return owner_->GetWorld(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Set before the world is told, so the world already reads the new value.
  enabled_ = enabled;
  owner_->GetWorld().OnEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroyPending_ && owner_ && owner_->ActiveInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
  // The component's own enabled flag is not checked, so a disabled one can start routines on an
  // active owner.
  if (!owner_->ActiveInHierarchy() || destroyPending_) {
    Log::Warning("routine not started: '", owner_->Name(), "' is inactive or being destroyed");
    return {};
  }
  return GetWorld().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { GetWorld().Routines().Stop(id); }
void Component::StopAllRoutines() { GetWorld().Routines().StopAll(*this); }

}  // namespace eng
