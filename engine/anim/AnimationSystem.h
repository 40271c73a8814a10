#pragma once
#include <vector>

#include "engine/core/Handle.h"

namespace eng {

class Animation;
class World;

// The world's animation pass: once a frame, in the Frame phase (after the components'
// per-frame hooks), moves every active Animation component on by the scaled delta.
class AnimationSystem {
 public:
  // The world's pass, hooked into its frame on first use.
  static AnimationSystem& For(World& world);

  void Add(Animation& animation);
  // Every live, active and enabled component, in the order they were created.
  void Update(float delta);

 private:
  std::vector<Handle<Animation>> animations_;
};

}  // namespace eng
