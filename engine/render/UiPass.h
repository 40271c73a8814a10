#pragma once
#include <variant>
#include <vector>

#include "engine/render/TextRun.h"
#include "engine/render/UiQuad.h"

namespace eng {

using UiCommand = std::variant<UiQuad, TextRun>;

// A layer of screen-space UI drawn over the whole screen, in the order given.
struct UiPass {
  float depth = 0.0f;                   // ordered with the cameras' depths; on a tie, after them
  std::vector<UiCommand> commands;
};

}  // namespace eng
