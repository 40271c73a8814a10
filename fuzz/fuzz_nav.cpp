// A map's colliders and the agents' settings come from content, and scripts move agents as they
// like: any geometry must build a navmesh or be refused with a reason, and any agent settings
// and moves must step without a crash, a hang or a non-finite position.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavModule.h"
#include "engine/nav/NavScene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace {

using eng::Vector3;

// Mostly map-sized numbers, now and then anything at all (NaN, infinities, huge).
float Number(FuzzedDataProvider& in, float lo, float hi) {
  // One draw in sixteen takes the wide branch. Once the input has run out the draw gives 0, so the
  // remaining numbers come from here too.
  if (in.ConsumeIntegralInRange<int>(0, 15) == 0) return in.ConsumeFloatingPoint<float>();
  return in.ConsumeFloatingPointInRange<float>(lo, hi);
}
Vector3 Point(FuzzedDataProvider& in, float half) {
  // A braced list is evaluated left to right, so the same bytes give the same x, y and z with any
  // compiler; plain function arguments would not promise that. Height stays mostly between -2 and
  // 6, near the ground.
  return {Number(in, -half, half), Number(in, -2, 6), Number(in, -half, half)};
}

// Adds one object with a random pose and one of four collider kinds. The scale range crosses zero,
// so flattened and mirrored shapes occur as well as ordinary ones.
void AddCollider(eng::World& world, FuzzedDataProvider& in) {
  eng::SceneObject& o = world.CreateObject("shape");
  o.SetPosition(Point(in, 20));
  o.SetEulerAngles({Number(in, -30, 30), Number(in, 0, 360), Number(in, -30, 30)});
  o.SetLocalScale({Number(in, -2, 3), Number(in, -2, 3), Number(in, -2, 3)});
  switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
      o.AddComponent<eng::BoxCollider>().SetSize(
          {Number(in, 0, 20), Number(in, 0, 4), Number(in, 0, 20)});
      break;
    case 1:
      o.AddComponent<eng::SphereCollider>().SetRadius(Number(in, 0, 3));
      break;
    case 2:
      o.AddComponent<eng::CapsuleCollider>().SetHeight(Number(in, 0, 4));
      break;
    default: {
      eng::TriangleMesh mesh;
      const int count = in.ConsumeIntegralInRange<int>(0, 12);
      for (int i = 0; i < count; ++i) mesh.vertices.push_back(Point(in, 10));
      const int indices = in.ConsumeIntegralInRange<int>(0, 24);
      // Indices run up to 14 while there are at most 12 vertices, so some point past the end: with
      // 5 vertices, 5 to 14 do. The index count need not be a multiple of three either, so broken
      // triangle lists reach SetMesh.
      for (int i = 0; i < indices; ++i)
        mesh.indices.push_back(in.ConsumeIntegralInRange<uint32_t>(0, 14));
      o.AddComponent<eng::MeshCollider>().SetMesh(std::move(mesh));
    }
  }
}

// Applies one change picked by the input, as a script might between two frames. Disabling is a
// toggle, so a later pick of the same case brings the agent back.
void Move(eng::NavAgent& agent, FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange<int>(0, 7)) {
    case 0:
      agent.SetDestination(Point(in, 25));
      break;
    case 1:
      agent.SetStopped(in.ConsumeBool());
      break;
    case 2:
      agent.SetVelocity(Point(in, 10));
      break;
    case 3:
      agent.SetSpeed(Number(in, 0, 8));
      agent.SetAcceleration(Number(in, 0, 20));
      break;
    case 4:
      agent.SetEnabled(!agent.Enabled());
      break;
    case 5:
      // This moves the object itself rather than going through the agent, so it can land far from
      // the mesh or in the middle of a path.
      agent.Owner().SetPosition(Point(in, 25));
      break;
    case 6:
      agent.SetUpdateRotation(in.ConsumeBool());
      agent.SetAngularSpeed(Number(in, 0, 720));
      break;
    default:
      agent.SetStoppingDistance(Number(in, 0, 2));
      break;
  }
}

bool Finite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::Log::SetStderrLevel(eng::LogLevel::Silent);
  FuzzedDataProvider in(data, size);
  eng::World world;
  eng::NavScene& nav = eng::InstallNavigation(world);
  eng::NavBuildSettings& settings = nav.Settings();
  settings.maxGridCells = 400 * 400;  // keeps each run short; larger maps are refused the same way
  // A false draw keeps the default, so bad settings and ordinary ones are both combined with the
  // random shapes.
  settings.cellSize = in.ConsumeBool() ? Number(in, 0.05f, 1) : settings.cellSize;
  settings.agentRadius = in.ConsumeBool() ? Number(in, 0, 2) : settings.agentRadius;
  settings.vertsPerPoly = in.ConsumeIntegralInRange<int>(2, 7);
  const int shapes = in.ConsumeIntegralInRange<int>(0, 16);
  for (int i = 0; i < shapes; ++i) AddCollider(world, in);
  std::vector<eng::NavAgent*> agents;
  const int count = in.ConsumeIntegralInRange<int>(0, 6);
  for (int i = 0; i < count; ++i) {
    eng::SceneObject& o = world.CreateObject("agent");
    o.SetPosition(Point(in, 20));
    // The pointers stay valid through the loop because the world owns the components and nothing
    // here destroys their objects.
    agents.push_back(&o.AddComponent<eng::NavAgent>());
  }
  // The shapes must be in the world before the build, which takes its geometry from them. The
  // result is not checked: after a refusal the agents are still driven, without a mesh.
  nav.BuildOrReuse("fuzz", 0xFFFFFFFFu);
  // Runs at most 60 frames, two seconds at 30 a second, and stops early when the input is used up.
  // With no agents nothing is consumed here, so any bytes left give the full 60.
  for (int frame = 0; frame < 60 && in.remaining_bytes() > 0; ++frame) {
    if (!agents.empty())
      Move(*agents[in.ConsumeIntegralInRange<std::size_t>(0, agents.size() - 1)], in);
    world.RunFrame({1.0f / 30.0f, 1.0f / 30.0f});
    // Agents off the mesh are left out of the check, since Move can write an arbitrary position
    // straight to their object.
    for (eng::NavAgent* agent : agents)
      if (agent->IsOnNavMesh() && !Finite(agent->Owner().Position())) std::abort();
  }
  return 0;
}
