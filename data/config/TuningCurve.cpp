/*
 * Evaluates keyframed curves and converts them from and to JSON. Reading enforces the ascending
 * key order on which the search in Evaluate depends.
 */
#include "data/config/TuningCurve.h"

#include <algorithm>

namespace Database {

float TuningCurve::Evaluate(float time) const {
  if (keys_.empty()) return time;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // Finds the first key later than time. The two early returns guarantee a key on either side, so
  // neither after - 1 nor after leaves the vector.
  const auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                      [](float t, const CurveKey& key) { return t < key.time; });
  const CurveKey& a = *(after - 1);
  const CurveKey& b = *after;
  const float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Slopes are per time unit, so span scales them to the 0..1 segment. Keys (0, 1) and (1, 0) with
  // slopes of -1 give 0.5 - 0.125 + 0 + 0.125 = 0.5 at time 0.5.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
         (s3 - s2) * span * b.inTangent;
}

}  // namespace Database

namespace eng {

bool FieldCodec<Database::TuningCurve>::Read(const JsonValue& v, Database::TuningCurve& out, ReadContext& c) {
  if (!v.IsArray()) return c.Error(std::string("expected an array of curve keys, got ") + v.KindName()), false;
  // Keys collect in a local vector, so a failed read leaves out untouched.
  std::vector<Database::CurveKey> keys(v.Size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    std::string where = "key ";
    where += std::to_string(i);
    ReadContext::Scope scope(c, std::move(where));
    if (!SchemaOf<Database::CurveKey>().Read(v[i], keys[i], c)) return false;
    // Equal times pass.
    if (i > 0 && keys[i].time < keys[i - 1].time) return c.Error("keys go in ascending time order"), false;
  }
  out = Database::TuningCurve(std::move(keys));
  return true;
}

JsonBuilder FieldCodec<Database::TuningCurve>::Write(const Database::TuningCurve& curve) {
  JsonBuilder keys = JsonBuilder::Array();
  for (const Database::CurveKey& key : curve.Keys()) keys.Push(SchemaOf<Database::CurveKey>().Write(key));
  return keys;
}

}  // namespace eng
