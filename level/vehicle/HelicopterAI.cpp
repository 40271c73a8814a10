/*
 * Turns way points into held keys for the HelicopterEngine on the same object. The first frame
 * collects the points and moves the helicopter to the first; the physics step then steers toward
 * the current one.
 */
#include "level/vehicle/HelicopterAI.h"

#include "engine/core/Log.h"
#include "level/vehicle/HelicopterEngine.h"

namespace qJ {

void HelicopterAI::OnFirstFrame() {
  engine = Owner().GetComponent<HelicopterEngine>();
  HelicopterEngine* rotors = engine.Get();
  if (!rotors) {
    eng::Log::Warning("helicopter '", Owner().Name(), "': no HelicopterEngine to steer");
    return;
  }
  rotors->SetPhysical(true);
  waypoints.clear();
  if (eng::SceneObject* container = waypointContainer.Get())
    container->ForEachDescendant([&](eng::SceneObject& point) { waypoints.emplace_back(&point); },
                                 false);
  // Descend stays held until SteerToward finds height the dominant axis and rewrites it.
  rotors->keyboard.accDown = true;
  if (!waypoints.empty()) rotors->Owner().SetPosition(waypoints.front()->Position());
}

void HelicopterAI::OnPhysicsStep() {
  HelicopterEngine* rotors = engine.Get();
  // Covers an empty chain too, since index 0 is not below size 0.
  if (!rotors || currentWaypoint < 0 || currentWaypoint >= static_cast<int>(waypoints.size()))
    return;
  const eng::SceneObject* point = waypoints[static_cast<std::size_t>(currentWaypoint)].Get();
  if (point) rotors->SteerToward(Owner().InverseTransformPoint(point->Position()));
}

}  // namespace qJ
