#pragma once
#include <string>

namespace eng {

// A call that a clip makes when its time crosses `time`: the receiver is picked by
// `functionName`, and the parameters are whatever the clip's author put there.
struct AnimationEvent {
  float time = 0.0f;            // seconds from the clip's start
  std::string functionName;     // which listener receives it ("GetClip")
  std::string stringParameter;
  float floatParameter = 0.0f;
  int intParameter = 0;

  template <class S>
  static void Describe(S& s) {
    s.Field("time", &AnimationEvent::time);
    s.Field("functionName", &AnimationEvent::functionName);
    s.Field("stringParameter", &AnimationEvent::stringParameter);
    s.Field("floatParameter", &AnimationEvent::floatParameter);
    s.Field("intParameter", &AnimationEvent::intParameter);
  }
};

}  // namespace eng
