#pragma once

namespace eng {

// One key of a curve: a value at a time and the slopes into and out of it.
struct CurveKey {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  template <class S>
  static void Describe(S& s) {
    s.Field("time", &CurveKey::time).Field("value", &CurveKey::value);
    s.Field("inTangent", &CurveKey::inTangent).Field("outTangent", &CurveKey::outTangent);
  }
};

}  // namespace eng
