/*
 * Passes agents, targets and time steps almost straight through to a dtCrowd set up on the mesh's
 * own dtNavMesh. An agent is known by the crowd index Add returns, which the other calls take
 * unchecked. Targets are snapped with the mesh's query before the crowd gets them.
 */
#include "engine/nav/NavBaselineCrowd.h"

#include <cmath>

#include "engine/nav/NavMesh.h"
#include "engine/nav/detail/CrowdParams.h"
#include "engine/nav/detail/DetourMesh.h"

namespace eng {

struct NavBaselineCrowd::Native {
  // Borrowed from the NavMesh, which must outlive this object.
  const detail::DetourMesh* mesh = nullptr;
  dtCrowd* crowd = dtAllocCrowd();
  ~Native() { dtFreeCrowd(crowd); }
};

NavBaselineCrowd::NavBaselineCrowd(const NavMesh& mesh, int maxAgents)
    : native_(std::make_unique<Native>()) {
  native_->mesh = &mesh.Detour();
  native_->crowd->init(maxAgents, 2.0f, mesh.Detour().mesh);
  native_->crowd->getEditableFilter(0)->setIncludeFlags(detail::kWalkableFlag);
}

NavBaselineCrowd::~NavBaselineCrowd() = default;

int NavBaselineCrowd::Add(const Vector3& position, float speed) {
  const dtCrowdAgentParams params = detail::CrowdParams(0.4f, 1.8f, 8.0f, speed);
  return native_->crowd->addAgent(detail::Raw(position), &params);
}

void NavBaselineCrowd::SetTarget(int agent, const Vector3& target) {
  const detail::DetourMesh& m = *native_->mesh;
  dtPolyRef ref = 0;
  float nearest[3];
  m.query->findNearestPoly(detail::Raw(target), m.halfExtents, &m.filter, &ref, nearest);
  native_->crowd->requestMoveTarget(agent, ref, nearest);
}

bool NavBaselineCrowd::NearTarget(int agent) const {
  const dtCrowdAgent* a = native_->crowd->getAgent(agent);
  // Measured to the snapped target, with height ignored: 0.06 off in x and 0.07 in z is about
  // 0.092, so near.
  return std::hypot(a->npos[0] - a->targetPos[0], a->npos[2] - a->targetPos[2]) < 0.1f;
}

Vector3 NavBaselineCrowd::Position(int agent) const {
  return detail::FromRaw(native_->crowd->getAgent(agent)->npos);
}

void NavBaselineCrowd::Update(float dt) { native_->crowd->update(dt, nullptr); }

}  // namespace eng
