#pragma once
#include <vector>

#include "engine/core/Schema.h"

namespace Database {

// One key of a tuning curve: a value at a time, with the slopes on either side.
struct CurveKey {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;   // slope arriving at the key (value per time unit)
  float outTangent = 0.0f;  // slope leaving the key

  template <class S>
  static void Describe(S& s) {
    s.Field("time", &CurveKey::time).Field("value", &CurveKey::value);
    s.Field("inTangent", &CurveKey::inTangent).Field("outTangent", &CurveKey::outTangent);
  }
  bool operator==(const CurveKey&) const = default;
};

// A keyframed float curve (easing shapes, slider mappings): cubic Hermite between keys, held
// flat before the first key and after the last. Stored as a JSON array of keys in ascending
// time order. A curve without keys passes its input through (value = time), so an easing or a
// slider mapping that content leaves out still works linearly.
class TuningCurve {
 public:
  TuningCurve() = default;
  explicit TuningCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {}

  float Evaluate(float time) const;
  const std::vector<CurveKey>& Keys() const { return keys_; }
  bool Empty() const { return keys_.empty(); }
  bool operator==(const TuningCurve&) const = default;

 private:
  std::vector<CurveKey> keys_;  // ascending time
};

}  // namespace Database

namespace eng {

template <>
struct FieldCodec<Database::TuningCurve> {
  static bool Read(const JsonValue& v, Database::TuningCurve& out, ReadContext& c);
  static JsonBuilder Write(const Database::TuningCurve& curve);
};

}  // namespace eng
