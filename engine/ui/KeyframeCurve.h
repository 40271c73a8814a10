#pragma once
#include <vector>

#include "engine/ui/CurveKey.h"

namespace eng {

// A curve through keys, cubic (Hermite) between neighbours and flat beyond the ends: the easing
// of tweens and the game's stored curves. Content: { "keys": [ { "time": 0, "value": 0,
// "inTangent": 0, "outTangent": 1 }, ... ] }.
class KeyframeCurve {
 public:
  std::vector<CurveKey> keys;   // in time order

  template <class S>
  static void Describe(S& s) {
    s.Field("keys", &KeyframeCurve::keys);
  }

  // From (0, 0) to (1, 1) in a straight line.
  static KeyframeCurve Linear();
  // The value at a time; 0 for a curve without keys.
  float Evaluate(float time) const;
};

}  // namespace eng
