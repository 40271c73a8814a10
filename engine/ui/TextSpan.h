#pragma once
#include <string>

#include "engine/math/Color.h"

namespace eng {

// A piece of a label's text in one colour, colour codes removed.
struct TextSpan {
  std::string text;   // UTF-8
  Color color;
  bool operator==(const TextSpan&) const = default;
};

}  // namespace eng
