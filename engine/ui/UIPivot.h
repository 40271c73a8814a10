#pragma once
#include "engine/math/Vector2.h"

namespace eng {

// Which point of a widget sits at its object's position. Stored as these numbers in content.
enum class UIPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The pivot as a fraction of the widget's size from its bottom-left corner.
constexpr Vector2 PivotOffset(UIPivot pivot) {
  const int i = static_cast<int>(pivot);
  const float column[3] = {0.0f, 0.5f, 1.0f};
  const float row[3] = {1.0f, 0.5f, 0.0f};
  return {column[i % 3], row[i / 3]};
}

}  // namespace eng
