#pragma once
// Only engine/nav's own sources include this header: the library's headers stay inside the module.
#include <DetourCrowd.h>

#include <algorithm>

namespace eng::detail {

// The crowd settings of one agent: steering that anticipates turns, avoids the others and
// shortens its path as it sees more of it.
inline dtCrowdAgentParams CrowdParams(float radius, float height, float acceleration, float speed) {
  dtCrowdAgentParams params{};
  params.radius = radius;
  params.height = height;
  params.maxAcceleration = acceleration;
  params.maxSpeed = speed;
  params.collisionQueryRange = std::max(radius * 12.0f, 0.1f);
  params.pathOptimizationRange = std::max(radius * 30.0f, 0.1f);
  params.separationWeight = 2.0f;
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE |
                       DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  return params;
}

}  // namespace eng::detail
