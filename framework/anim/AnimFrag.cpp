/*
 * Builds the clip steps that AnimationHelper plays and settles how long each one lasts.
 */
#include "framework/anim/AnimFrag.h"

#include <cmath>
#include <utility>

namespace qJ {

AnimFrag::AnimFrag(std::string clip) : name(std::move(clip)) {}

AnimFrag::AnimFrag(std::string clip, eng::WrapMode mode) : name(std::move(clip)), wrapMode(mode) {}

// A lone float is the speed, while a float right after the play method is the fade time; in the
// five-argument form speed comes before fade.
AnimFrag::AnimFrag(std::string clip, float clipSpeed) : name(std::move(clip)), speed(clipSpeed) {}

AnimFrag::AnimFrag(std::string clip, PlayMethod playMethod) : name(std::move(clip)), method(playMethod) {}

AnimFrag::AnimFrag(std::string clip, PlayMethod playMethod, float fade)
    : name(std::move(clip)), method(playMethod), fadeTime(fade) {}

AnimFrag::AnimFrag(std::string clip, PlayMethod playMethod, float fade, eng::WrapMode mode)
    : name(std::move(clip)), method(playMethod), fadeTime(fade), wrapMode(mode) {}

AnimFrag::AnimFrag(std::string clip, PlayMethod playMethod, float clipSpeed, float fade, float fixedLength)
    : name(std::move(clip)),
      speed(clipSpeed),
      method(playMethod),
      fadeTime(fade),
      useCustomClipLength(true),
      length(fixedLength) {}

float AnimFrag::StepSeconds(float clipSeconds) const {
  const float seconds = useCustomClipLength ? length : clipSeconds;
  // A 2-second clip at speed 2 arrives as 1 and stays 1. At speed -1 it arrives as -2, and at
  // speed 0 as infinity; both become 0.
  return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}

}  // namespace qJ
