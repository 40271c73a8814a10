#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace qJ {

class HelicopterEngine;

// Steers the HelicopterEngine on its object toward a chain of way points laid out under a
// container: it turns the engine's physics on, starts at the first point and holds the keys
// that lead to the current one.
class HelicopterAI : public eng::Component {
 public:
  // --- settings (template) ---
  eng::Handle<eng::SceneObject> waypointContainer;  // its descendants are the way points

  // --- state ---
  std::vector<eng::Handle<eng::SceneObject>> waypoints;  // in hierarchy order
  int currentWaypoint = 0;
  eng::Handle<HelicopterEngine> engine;

  template <class S>
  static void Describe(S& s) {
    s.Field("waypointContainer", &HelicopterAI::waypointContainer);
  }

 protected:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
};

}  // namespace qJ
