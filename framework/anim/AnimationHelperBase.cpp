/*
 * Reads clip lengths and applies wrap mode changes or stops to the animation components at and
 * below one object. StopAllClips goes through the list that Animations gathers once, while
 * ChangeAllWrapMode and ClipLengthBelow search the hierarchy at each call and so also reach
 * components added later.
 */
#include "framework/anim/AnimationHelperBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace qJ {

float AnimationHelperBase::getLength(const std::string& name) const {
  const eng::Animation* animation = GetComponent<eng::Animation>();
  return animation ? animation->GetClipLength(name) : 0.0f;
}

void AnimationHelperBase::ChangeAllWrapMode(eng::WrapMode mode) {
  for (eng::Animation* animation : Owner().GetComponentsInChildren<eng::Animation>()) animation->wrapMode = mode;
}

float AnimationHelperBase::StretchSpeed(float clipLength, float normalizedTime, float length) {
  const float left = std::clamp(1.0f - normalizedTime, 0.0f, 1.0f);
  // A 2-second clip at normalized time 0.25 has 1.5 seconds left, so a length of 3 gives speed
  // 0.5.
  const float speed = clipLength * left / length;
  // A zero length divides to infinity or NaN, which becomes 0 here.
  return std::isfinite(speed) && speed >= 0.0f ? speed : 0.0f;
}

const std::vector<eng::Handle<eng::Animation>>& AnimationHelperBase::Animations() {
  if (gathered_) return allAnimations;
  // A flag rather than a test for an empty list, so an object without animation components is
  // searched only once.
  gathered_ = true;
  for (eng::Animation* animation : Owner().GetComponentsInChildren<eng::Animation>())
    allAnimations.emplace_back(animation);
  return allAnimations;
}

void AnimationHelperBase::StopAllClips() {
  for (const eng::Handle<eng::Animation>& animation : Animations())
    if (animation) animation->Stop();
}

float AnimationHelperBase::ClipLengthBelow(const std::string& name) const {
  float seconds = 0.0f;
  for (const eng::Animation* animation : Owner().GetComponentsInChildren<eng::Animation>())
    if (animation->HasClip(name)) seconds = animation->GetClipLength(name);
  return seconds;
}

}  // namespace qJ
