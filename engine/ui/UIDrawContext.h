#pragma once
#include <optional>

#include "engine/ui/UIRect.h"

namespace eng {

struct UIProjector;

// What a widget needs to turn itself into draw items.
struct UIDrawContext {
  const UIProjector& projector;  // maps the widget's world corners to screen pixels
  float parentAlpha = 1.0f;      // every ancestor's alpha multiplied (the widget's own excluded)
  std::optional<UIRect> clip;    // the widget's panels' clip, in pixels
};

}  // namespace eng
