/*
 * Keeps a list of handles to Animation components and advances the active ones once a frame,
 * through a callback that For registers when it first creates the world's system.
 */
#include "engine/anim/AnimationSystem.h"

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/core/World.h"

namespace eng {

AnimationSystem& AnimationSystem::For(World& world) {
  if (auto* system = world.GetService<AnimationSystem>()) return *system;
  auto system = std::make_shared<AnimationSystem>();
  world.SetService(system);
  world.AddSystem(FramePhase::Frame, [&world, raw = system.get()] { raw->Update(world.GetTime().DeltaTime()); });
  return *system;
}

void AnimationSystem::Add(Animation& animation) { animations_.emplace_back(&animation); }

void AnimationSystem::Update(float delta) {
  std::erase_if(animations_, [](const Handle<Animation>& h) { return !h; });
  // Components added by event callbacks during this pass start next frame.
  const std::size_t count = animations_.size();
  // Goes by index because an Add during Advance can reallocate the vector, which would invalidate
  // iterators.
  for (std::size_t i = 0; i < count; ++i) {
    Animation* a = animations_[i].Get();
    if (a && a->IsActiveAndEnabled()) a->Advance(delta);
  }
}

}  // namespace eng
