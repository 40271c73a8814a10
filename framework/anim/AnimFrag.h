#pragma once
#include <functional>
#include <string>

#include "engine/anim/WrapMode.h"

namespace qJ {

// How a fragment starts its clip.
enum class PlayMethod : int {
  CrossFade = 0,  // fade into it over the fragment's fade time, fading out its layer
  Play = 1,       // start it outright, stopping the component's other clips
};

// One clip step of a clip group: which clip, how fast, how it starts and how long it lasts.
struct AnimFrag {
  using CustomSpeed = std::function<float()>;

  // --- fields ---
  std::string name;                               // clip name, looked up on each animation component
  float speed = 1.0f;                             // clip speed when there is no customSpeed
  PlayMethod method = PlayMethod::Play;
  float fadeTime = 0.3f;                          // seconds; CrossFade only
  bool useCustomClipLength = false;               // the step lasts `length`, not the clip's duration
  float length = 0.0f;                            // seconds; with useCustomClipLength only
  eng::WrapMode wrapMode = eng::WrapMode::Default;  // Default leaves the clip's own; others are forced
  float normalizeTime = 0.0f;                     // always 0: the play call gives the start point
  std::function<void()> onStart;                  // runs just before the step starts
  CustomSpeed customSpeed;                        // asked each time the step starts; replaces `speed`

  explicit AnimFrag(std::string clip);
  AnimFrag(std::string clip, eng::WrapMode mode);
  AnimFrag(std::string clip, float clipSpeed);
  AnimFrag(std::string clip, PlayMethod playMethod);
  AnimFrag(std::string clip, PlayMethod playMethod, float fade);
  AnimFrag(std::string clip, PlayMethod playMethod, float fade, eng::WrapMode mode);
  // A step of a fixed length, whatever the clip's duration and speed.
  AnimFrag(std::string clip, PlayMethod playMethod, float clipSpeed, float fade, float fixedLength);

  // --- timing ---
  float Speed() const { return customSpeed ? customSpeed() : speed; }
  // How long the step lasts, given its clip's duration at the speed it plays: the fixed length
  // when it has one. A step that is not a positive finite time (a clip standing still, played
  // backwards, or of no length) lasts 0 seconds, so the group always goes on.
  float StepSeconds(float clipSeconds) const;
};

}  // namespace qJ
