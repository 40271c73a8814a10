#pragma once

namespace qJ {

// Hit points and damage are whole numbers: a factor is applied in single-precision floating
// point, like the factors themselves, and the product truncated toward zero (7 x 1.5 = 10).
struct DamageScale {
  // (int)(factor x damage), held to the int range (a NaN product gives 0).
  static int Apply(float factor, int damage);
  // A computed hit-point value truncated toward zero, held to the int range.
  static int Truncate(float value);
};

}  // namespace qJ
