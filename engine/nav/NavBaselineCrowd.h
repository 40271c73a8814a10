#pragma once
#include <memory>

#include "engine/math/Vector3.h"

namespace eng {

class NavMesh;

// Detour's own crowd on a mesh, stepped with none of our bookkeeping (no objects, transforms,
// settings or arrival handling): the yardstick the benchmarks hold NavScene::Step against.
class NavBaselineCrowd {
 public:
  NavBaselineCrowd(const NavMesh& mesh, int maxAgents);
  ~NavBaselineCrowd();
  NavBaselineCrowd(const NavBaselineCrowd&) = delete;
  NavBaselineCrowd& operator=(const NavBaselineCrowd&) = delete;

  // An agent with the crowd settings our agents use; -1 when the crowd is full.
  int Add(const Vector3& position, float speed);
  void SetTarget(int agent, const Vector3& target);
  // Within 0.1 of its target on the ground.
  bool NearTarget(int agent) const;
  Vector3 Position(int agent) const;
  void Update(float dt);

 private:
  struct Native;
  std::unique_ptr<Native> native_;
};

}  // namespace eng
