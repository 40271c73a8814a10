#pragma once
#include <array>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIRect.h"

namespace eng {

class SceneObject;

// One thing to draw, flat and in order: a textured or solid quad, or a run of text in one
// colour. Everything is resolved: screen pixels, the final colour with inherited alpha, the
// clip rectangle of the widget's panels.
struct UIDrawItem {
  enum class Kind { Quad, Text };

  Kind kind = Kind::Quad;
  Handle<SceneObject> source;            // the widget's object
  UIRect screenRect;                     // pixels, bottom-left origin (a text run's box)
  std::array<Vector3, 4> worldCorners{}; // bottom-left, top-left, top-right, bottom-right
  float rotation = 0.0f;                 // degrees counter-clockwise on screen
  Color color = Color::White();          // tint with every ancestor's alpha multiplied in
  std::optional<UIRect> clip;            // pixels; only what lies inside is drawn
  std::string image;                     // quads: the atlas image's resource path; empty: solid
  UIRect uv{0, 0, 1, 1};                 // quads: part of the image, 0-1, bottom-left origin
  std::string text;                      // text: UTF-8, one line, no colour codes
  float fontSize = 0.0f;                 // text: pixel height of the line
  int order = 0;                         // position in the draw order (also the hit order)
};

}  // namespace eng
