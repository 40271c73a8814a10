#pragma once
#include "engine/core/Log.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/detail/BulletMath.h"

namespace eng::detail {

// Checks of the numbers callers hand the service. A bad value is logged with the caller and
// the field's name and replaced by the fallback.
class FieldCheck {
 public:
  // Finite and at least minimum (above it when strict).
  static float AtLeast(float value, float minimum, float fallback, const char* caller, const char* field,
                       bool strict = false) {
    if (IsFinite(value) && (strict ? value > minimum : value >= minimum)) return value;
    Log::Error(caller, ": field '", field, "' must be ", strict ? "above " : "at least ", minimum, ", is ", value,
               "; using ", fallback);
    return fallback;
  }
  static float Above(float value, float minimum, float fallback, const char* caller, const char* field) {
    return AtLeast(value, minimum, fallback, caller, field, true);
  }
  // Finite and within [low, high].
  static float Within(float value, float low, float high, float fallback, const char* caller, const char* field) {
    if (IsFinite(value) && value >= low && value <= high) return value;
    Log::Error(caller, ": field '", field, "' must be within ", low, "..", high, ", is ", value, "; using ", fallback);
    return fallback;
  }
  static float Finite(float value, float fallback, const char* caller, const char* field) {
    if (IsFinite(value)) return value;
    Log::Error(caller, ": field '", field, "' is not finite; using ", fallback);
    return fallback;
  }
  static Vector3 Finite(const Vector3& value, const Vector3& fallback, const char* caller, const char* field) {
    if (IsFinite(value)) return value;
    Log::Error(caller, ": field '", field, "' is not finite; using (", fallback.x, ", ", fallback.y, ", ", fallback.z, ")");
    return fallback;
  }
  static int Layer(int layer, const char* caller, const char* field) {
    if (layer >= 0 && layer < physics_layers::kCount) return layer;
    Log::Error(caller, ": field '", field, "' is ", layer, ", outside 0..31; using 0");
    return physics_layers::kDefault;
  }
};

}  // namespace eng::detail
