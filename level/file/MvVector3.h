#pragma once
#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"

namespace qJ {

// A level file's vector: three ints holding thousandths (of a world unit, a degree or a scale
// factor), so files stay exact and readable. Absent from a file, it is zero.
struct MvVector3 {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t z = 0;

  MvVector3() = default;
  MvVector3(std::int32_t x_, std::int32_t y_, std::int32_t z_) : x(x_), y(y_), z(z_) {}
  // Thousandths of each component, truncated toward zero (1.2345 stores 1234, -0.0005 stores 0);
  // values beyond the int range clamp, a NaN stores 0.
  explicit MvVector3(const eng::Vector3& value);

  eng::Vector3 ToVector3() const { return {getX(), getY(), getZ()}; }
  float getX() const { return static_cast<float>(x) / 1000.0f; }
  float getY() const { return static_cast<float>(y) / 1000.0f; }
  float getZ() const { return static_cast<float>(z) / 1000.0f; }
  // "[1234, 0, 2000]"
  std::string ToString() const;

  bool operator==(const MvVector3&) const = default;

  template <class S>
  static void Describe(S& s) {
    s.Field("x", &MvVector3::x).Field("y", &MvVector3::y).Field("z", &MvVector3::z);
  }
};

}  // namespace qJ
