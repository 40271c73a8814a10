/*
 * Moves NavAgent components over a navmesh through a dtCrowd made for the mesh in use.
 * BuildOrReuse finds or makes the mesh for a map key, and Use swaps it in, which cancels all crowd
 * indices and joins the agents afresh. Step then keeps a fixed order: rejoin agents moved by hand,
 * push settings, update the crowd, and let Finish write the results to the scene objects. An
 * agent's crowdIndex_ is its slot in the crowd, or -1 for none, and placed_ is where this code
 * last put it.
 */
#include "engine/nav/NavScene.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavBakeFile.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/detail/CrowdParams.h"
#include "engine/nav/detail/DetourMesh.h"

namespace eng {

namespace detail {

// The crowd on the scene's mesh; made again whenever the mesh changes.
struct CrowdState {
  // The allocation can fail, so Use checks it for null before the crowd is kept.
  dtCrowd* crowd = dtAllocCrowd();
  ~CrowdState() { dtFreeCrowd(crowd); }
};

}  // namespace detail

namespace {

// The crowd is set up for radii up to this, so larger ones are clamped before they reach it: 3
// becomes 2.
constexpr float kMaxAgentRadius = 2.0f;
// A hand-moved transform farther than this from where the agent put it is a warp.
constexpr float kWarpDistance = 1e-3f;
// The crowd drops the last corner this close to the goal; the agent finishes the way itself.
constexpr float kNearGoal = 0.05f;
// Slower than this, the agent keeps its heading.
constexpr float kTurnSpeed = 1e-3f;

float GroundDistance(const Vector3& a, const Vector3& b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

// A setting from content or code as the crowd can use it: finite and within [lo, hi].
float Clean(float value, float lo, float hi) {
  // The finite test comes first because clamp lets NaN through. Infinity gives lo, not hi, so an
  // infinite speed becomes 0.
  return std::isfinite(value) ? std::clamp(value, lo, hi) : lo;
}

}  // namespace

NavScene::NavScene(World& world) : world_(world) {}

NavScene::~NavScene() {
  // Agents can outlive the scene, so their link back to it is cut here.
  for (const Handle<NavAgent>& a : agents_) {
    if (!a) continue;
    a->scene_ = nullptr;
    a->crowdIndex_ = -1;
  }
  if (systemId_) world_.RemoveSystem(systemId_);
}

// ---------------------------------------------------------------- the navmesh

bool NavScene::BuildOrReuse(const std::string& mapKey, uint32_t layerMask, const SceneObject* map,
                            std::string_view baked) {
  // The key alone decides: layer mask, map root and baked path are not looked at again, so a
  // changed map needs a new key.
  if (auto it = meshes_.find(mapKey); it != meshes_.end()) {
    Use(it->second);
    return true;
  }
  // Gathered even when a baked mesh is named, since its checksum is what the baked mesh is held
  // against.
  const NavGeometry geometry = map ? NavGeometry::FromColliders(*map, layerMask)
                                   : NavGeometry::FromColliders(world_, layerMask);
  std::string error;
  std::shared_ptr<NavMesh> mesh;
  if (!baked.empty()) {
    const NavBakeFile::Expected expected{settings_, NavBakeFile::GeometryCrc(geometry)};
    mesh = NavBakeFile::Load(world_.GetResources(), baked, expected, error);
    if (mesh)
      ++baked_;
    else
      Log::Warning("navmesh of map '", mapKey, "': the baked mesh is not used (", error,
                   "); building it now");
  }
  if (!mesh) mesh = NavMesh::Build(geometry, settings_, error);
  if (!mesh) {
    // The first lookup of a key inserts false, so the error is logged once per key. A failure is
    // not cached as a mesh, and the next call tries the build again.
    if (!failed_[mapKey])
      Log::Error("navmesh of map '", mapKey, "': ", error, "; its agents will stand still");
    failed_[mapKey] = true;
    // Takes away the previous map's mesh, so agents do not walk a floor that belongs elsewhere.
    Use(nullptr);
    return false;
  }
  // Reached for baked meshes too, so builds_ counts every mesh newly added and baked_ those of
  // them that were loaded.
  ++builds_;
  meshes_[mapKey] = mesh;
  Use(std::move(mesh));
  return true;
}

void NavScene::Use(std::shared_ptr<NavMesh> mesh) {
  // The indices belong to the old crowd and would name wrong slots in the new one; Join also takes
  // an index of 0 or more as already joined.
  for (const Handle<NavAgent>& a : agents_)
    if (a) a->crowdIndex_ = -1;
  // The crowd points into the old mesh, so it goes first; the next line may release that mesh.
  crowd_.reset();
  mesh_ = std::move(mesh);
  if (!mesh_) return;
  auto crowd = std::make_unique<detail::CrowdState>();
  // On failure crowd_ stays null while the mesh is kept, and the methods below test crowd_ before
  // they add agents or step.
  if (!crowd->crowd || !crowd->crowd->init(kMaxAgents, kMaxAgentRadius, mesh_->Detour().mesh)) {
    Log::Error("navigation: the crowd could not be made; agents will stand still");
    return;
  }
  crowd->crowd->getEditableFilter(0)->setIncludeFlags(detail::kWalkableFlag);
  crowd_ = std::move(crowd);
  for (const Handle<NavAgent>& a : agents_)
    if (a) Join(*a);
}

// ---------------------------------------------------------------- agents in and out

void NavScene::Enter(NavAgent& agent) {
  agent.scene_ = this;
  // Entering twice lists the agent once. One that cannot join stays listed, and Step tries it
  // again.
  if (std::find(agents_.begin(), agents_.end(), Handle<NavAgent>(&agent)) == agents_.end())
    agents_.emplace_back(&agent);
  Join(agent);
}

void NavScene::Leave(NavAgent& agent) {
  Drop(agent);
  std::erase_if(agents_, [&](const Handle<NavAgent>& a) { return !a || a.Get() == &agent; });
}

bool NavScene::Join(NavAgent& agent) {
  if (agent.crowdIndex_ >= 0) return true;
  if (!crowd_ || !mesh_) return false;
  const Vector3 at = agent.Owner().Position();
  Vector3 onMesh;
  if (!mesh_->Snap(at, onMesh)) {
    // Step retries an agent in this state on each call, so the warning is held back until a join
    // has succeeded.
    if (!agent.warnedOffMesh_)
      Log::Warning("NavAgent on '", agent.Owner().Name(), "': no navmesh near (", at.x, ", ", at.y,
                   ", ", at.z, "); it stands still");
    agent.warnedOffMesh_ = true;
    return false;
  }
  dtCrowdAgentParams params{};  // the rest of the settings follow in PushParameters
  params.radius = Clean(agent.radius_, 0.0f, kMaxAgentRadius);
  const int index = crowd_->crowd->addAgent(detail::Raw(onMesh), &params);
  if (index < 0) {
    if (!agent.warnedOffMesh_)
      Log::Warning("NavAgent on '", agent.Owner().Name(), "': the crowd is full");
    agent.warnedOffMesh_ = true;
    return false;
  }
  agent.warnedOffMesh_ = false;
  agent.crowdIndex_ = index;
  PushParameters(agent);
  // The position is read back rather than copied from onMesh, so rounding in the transform is not
  // later taken for a move by hand.
  agent.Owner().SetPosition(onMesh);
  agent.placed_ = agent.Owner().Position();
  // An agent that was under way before a mesh change or a warp sets off again for the same
  // destination.
  if (agent.moving_) Request(agent);
  return true;
}

void NavScene::Drop(NavAgent& agent) {
  if (agent.crowdIndex_ >= 0 && crowd_) crowd_->crowd->removeAgent(agent.crowdIndex_);
  agent.crowdIndex_ = -1;
}

// Needs a crowd and a valid index. Step calls it for each joined agent, so changed settings take
// effect without being announced.
void NavScene::PushParameters(NavAgent& agent) {
  const dtCrowdAgentParams params = detail::CrowdParams(
      Clean(agent.radius_, 0.0f, kMaxAgentRadius), Clean(agent.height_, 0.01f, 100.0f),
      Clean(agent.acceleration_, 0.0f, 1e4f), Clean(agent.speed_, 0.0f, 1e3f));
  crowd_->crowd->updateAgentParameters(agent.crowdIndex_, &params);
}

// ---------------------------------------------------------------- destinations

bool NavScene::Request(NavAgent& agent) {
  dtCrowdAgent* ag = crowd_->crowd->getEditableAgent(agent.crowdIndex_);
  std::vector<Vector3> corners;
  agent.status_ = mesh_->FindPath(detail::FromRaw(ag->npos), agent.destination_, corners);
  // A partial path counts as failure: the agent stays put instead of walking to the nearest
  // reachable point. The warning is repeated only after a request has succeeded in between.
  if (agent.status_ != NavPathStatus::Complete) {
    if (!agent.warned_)
      Log::Warning(
          "NavAgent on '", agent.Owner().Name(), "': cannot reach (", agent.destination_.x, ", ",
          agent.destination_.y, ", ", agent.destination_.z, ")",
          agent.status_ == NavPathStatus::Partial ? " (no way there)" : " (no navmesh there)",
          "; it stands still");
    agent.warned_ = true;
    agent.moving_ = false;
    Halt(agent);
    return false;
  }
  agent.warned_ = false;
  // From here on the goal is the point on the mesh, so the distances in Finish can really come
  // down to zero.
  agent.destination_ = corners.back();
  // A stopped agent keeps its destination and its moving_ flag; only the crowd is left without a
  // target.
  if (agent.stopped_) {
    Halt(agent);
    return true;
  }
  const detail::DetourMesh& d = mesh_->Detour();
  dtPolyRef ref = 0;
  float nearest[3];
  // The crowd wants a polygon along with the point, and FindPath returns points only.
  d.query->findNearestPoly(detail::Raw(agent.destination_), d.halfExtents, &d.filter, &ref,
                           nearest);
  crowd_->crowd->requestMoveTarget(agent.crowdIndex_, ref, detail::Raw(agent.destination_));
  return true;
}

// Dropping the target alone would leave the agent gliding while the crowd slows it down, so the
// velocities are cleared as well.
void NavScene::Halt(NavAgent& agent) {
  if (agent.crowdIndex_ < 0 || !crowd_) return;
  crowd_->crowd->resetMoveTarget(agent.crowdIndex_);
  dtCrowdAgent* ag = crowd_->crowd->getEditableAgent(agent.crowdIndex_);
  dtVset(ag->vel, 0, 0, 0);
  dtVset(ag->nvel, 0, 0, 0);
  dtVset(ag->dvel, 0, 0, 0);
}

Vector3 NavScene::VelocityOf(const NavAgent& agent) const {
  if (agent.crowdIndex_ < 0 || !crowd_) return {};
  return detail::FromRaw(crowd_->crowd->getAgent(agent.crowdIndex_)->vel);
}

void NavScene::SetVelocityOf(const NavAgent& agent, const Vector3& velocity) {
  if (agent.crowdIndex_ < 0 || !crowd_) return;
  const Vector3 v{Clean(velocity.x, -1e3f, 1e3f), Clean(velocity.y, -1e3f, 1e3f),
                  Clean(velocity.z, -1e3f, 1e3f)};
  dtCrowdAgent* ag = crowd_->crowd->getEditableAgent(agent.crowdIndex_);
  dtVcopy(ag->vel, detail::Raw(v));
  dtVcopy(ag->nvel, detail::Raw(v));
}

// ---------------------------------------------------------------- the step

int NavScene::AgentCount() const {
  // Counts agents in the crowd, not listed ones still waiting for a mesh or a slot.
  return static_cast<int>(
      std::count_if(agents_.begin(), agents_.end(),
                    [](const Handle<NavAgent>& a) { return a && a->crowdIndex_ >= 0; }));
}

void NavScene::Step(float dt) {
  std::erase_if(agents_, [](const Handle<NavAgent>& a) { return !a; });
  if (!crowd_) return;
  const std::vector<Handle<NavAgent>> agents = agents_;  // a hook may enable or disable agents
  for (const Handle<NavAgent>& a : agents) {
    if (!a) continue;
    NavAgent& agent = *a;
    if (agent.crowdIndex_ >= 0 &&
        Vector3::Distance(agent.Owner().Position(), agent.placed_) > kWarpDistance) {
      Drop(agent);  // moved by hand: rejoin where it now stands
    }
    // Join returns true at once for agents already in, so this line both retries the waiting ones
    // and refreshes the rest.
    if (Join(agent)) PushParameters(agent);
  }
  // With dt at zero the crowd stands still, but Finish still writes positions back.
  if (dt > 0.0f) crowd_->crowd->update(dt, nullptr);
  for (const Handle<NavAgent>& a : agents)
    if (a && a->crowdIndex_ >= 0) Finish(*a, dt);
}

// Decides whether the agent has arrived, then copies the crowd's position to the object and turns
// it. Only a moving, unstopped agent can arrive; the copy is made for idle ones too, since
// neighbours may push them.
void NavScene::Finish(NavAgent& agent, float dt) {
  dtCrowdAgent* ag = crowd_->crowd->getEditableAgent(agent.crowdIndex_);
  if (agent.moving_ && !agent.stopped_ && dt > 0.0f) {
    // The position before this step. The last stretch is measured from here, so it replaces the
    // crowd's own move instead of adding to it.
    const Vector3 from = agent.placed_;
    const float left = GroundDistance(detail::FromRaw(ag->npos), agent.destination_);
    const float stopping = Clean(agent.stoppingDistance_, 0.0f, 1e3f);
    // Detour begins to slow an agent within two radii of its goal: 0.8 for a radius of 0.4.
    const float slowDown = 2.0f * ag->params.radius;
    // The straight stretch to the goal itself (not to the end of a path cut short).
    const bool lastLeg =
        ag->ncorners == 1 && (ag->cornerFlags[0] & DT_STRAIGHTPATH_END) &&
        GroundDistance(detail::FromRaw(ag->cornerVerts), agent.destination_) <= kNearGoal;
    // Close to the goal no corner may be left, so the remaining distance counts as well as the
    // last leg.
    const bool finalStretch = (lastLeg || left <= kNearGoal) &&
                              GroundDistance(from, agent.destination_) <= slowDown + 1e-4f;
    // With a stopping distance the agent halts where it is: at 1.5 it stops in the first step that
    // leaves 1.5 or less.
    if (stopping > 0.0f && left <= stopping) {
      agent.moving_ = false;
      Halt(agent);
    } else if (stopping <= 0.0f && finalStretch) {
      // The crowd eases in forever near the goal; the last stretch runs at full speed and ends
      // exactly on the point, so callers see a ground distance of zero.
      const float step = ag->params.maxSpeed * dt;
      // At speed 4 and dt 0.05 a step is 0.2, so 0.5 to go becomes 0.3, then 0.1, and the third
      // step lands on the point.
      const Vector3 next = Vector3::MoveTowards(from, agent.destination_, step);
      if (Vector3::Distance(next, agent.destination_) <= 1e-5f) {
        agent.moving_ = false;
        Halt(agent);
        dtVcopy(ag->npos, detail::Raw(agent.destination_));
      } else {
        // The crowd's velocity is replaced to match the move really made, so VelocityOf and the
        // turning below agree with it; dt is above zero here.
        const Vector3 velocity = (next - from) / dt;
        dtVcopy(ag->npos, detail::Raw(next));
        dtVcopy(ag->vel, detail::Raw(velocity));
      }
    }
  }
  SceneObject& owner = agent.Owner();
  owner.SetPosition(detail::FromRaw(ag->npos));
  // Read back as in Join, so the next Step compares like with like.
  agent.placed_ = owner.Position();
  // Height is left out so that the agent stays upright on slopes.
  const Vector3 flat{ag->vel[0], 0.0f, ag->vel[2]};
  if (agent.updateRotation_ && dt > 0.0f && flat.Length() > kTurnSpeed) {
    // The most it may turn in this step: an angular speed of 120 at dt 0.05 allows 6.
    const float turn = Clean(agent.angularSpeed_, 0.0f, 1e5f) * dt;
    owner.SetRotation(
        Quaternion::RotateTowards(owner.Rotation(), Quaternion::LookRotation(flat), turn));
  }
}

}  // namespace eng
