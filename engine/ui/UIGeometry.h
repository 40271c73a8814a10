#pragma once
#include <array>

#include "engine/math/Vector3.h"
#include "engine/render/ScreenRect.h"
#include "engine/ui/WidgetBounds.h"

namespace eng {

class SceneObject;
class UICamera;
class UIPanel;
class UIRoot;
class UIWidget;

// Lookups and measures shared by the widgets, the event system and the draw list.
class UIGeometry {
 public:
  // The nearest panel at or above the object; none when no panel is above it.
  static UIPanel* PanelOf(const SceneObject& object);
  // The nearest UI root at or above the object.
  static UIRoot* RootOf(const SceneObject& object);
  // The UI camera of the object's root (the first below the root); none outside a root.
  static UICamera* CameraOf(const SceneObject& object);
  // The product of the alphas of the widgets and panels at and above the object.
  static float InheritedAlpha(const SceneObject& object);
  // The box around the widgets at and below `content`, in the space of `relativeTo`. Inactive
  // objects and disabled widgets count only when `considerInactive`.
  static WidgetBounds RelativeWidgetBounds(const SceneObject& relativeTo, const SceneObject& content,
                                           bool considerInactive = false);
  // The four corners (bottom-left, top-left, top-right, bottom-right) of a local rectangle in
  // world space.
  static std::array<Vector3, 4> WorldCorners(const SceneObject& object, float x0, float y0, float x1, float y1);
  // The part of the screen the widget covers, in 0-1 fractions with a bottom-left origin (a
  // camera viewport that draws into the widget's place), clamped to the screen; an empty rect
  // outside a UI root.
  static ScreenRect ViewportOf(const UIWidget& widget);
};

}  // namespace eng
