#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIDrawContext.h"
#include "engine/ui/UIDrawItem.h"
#include "engine/ui/UIEdges.h"
#include "engine/ui/UIPivot.h"
#include "engine/ui/UIRect.h"

namespace eng {

class UIPanel;

// The base of everything drawn in the UI: a rectangle of width × height UI units around the
// object's position (placed by the pivot), a depth that orders it inside its panel, and a colour
// whose alpha also fades everything below it. A bare widget draws nothing; it sizes, groups and
// fades (containers, hit areas, anchors' references).
class UIWidget : public Component {
 public:
  UIPivot pivot = UIPivot::Center;
  int depth = 0;                          // draw and hit order inside the panel, higher on top
  Color color = Color::White();           // tint; alpha multiplies into the subtree
  bool autoResizeBoxCollider = false;     // the object's hit area follows the widget's rect
  UIEdges drawRegion{0, 0, 1, 1};         // the part of the rect that is drawn, 0-1

  template <class S>
  static void Describe(S& s) {
    s.Field("width", &UIWidget::width_).Field("height", &UIWidget::height_).Field("pivot", &UIWidget::pivot);
    s.Field("depth", &UIWidget::depth).Field("color", &UIWidget::color);
    s.Field("autoResizeBoxCollider", &UIWidget::autoResizeBoxCollider).Field("drawRegion", &UIWidget::drawRegion);
  }

  // --- size (UI units; whole numbers as the art is laid out in pixels) ---
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetWidth(int width) { SetDimensions(width, height_); }
  void SetHeight(int height) { SetDimensions(width_, height); }
  void SetDimensions(int width, int height);
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }
  void SetDrawRegion(float x0, float y0, float x1, float y1) { drawRegion = {x0, y0, x1, y1}; }

  // --- geometry ---
  Vector2 Pivot() const { return PivotOffset(pivot); }
  // The rect in the object's own space.
  UIRect LocalRect() const;
  // The drawn part of the rect (the draw region applied), in the object's own space.
  UIRect DrawingRect() const;
  // Corners in the object's space and in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> LocalCorners() const;
  std::array<Vector3, 4> WorldCorners() const;
  // Own alpha times every ancestor widget's and panel's.
  float FinalAlpha() const;
  UIPanel* Panel() const;
  // Active, enabled and not faded out: drawn and hittable.
  bool IsVisible() const;
  // Fits the object's hit area to the rect now.
  void ResizeCollider();

  // --- drawing ---
  // Appends what the widget draws, in its order; the base draws nothing.
  virtual void AppendDrawItems(const UIDrawContext& context, std::vector<UIDrawItem>& out) const;

 protected:
  void OnCreate() override;
  // After the size changed through SetDimensions.
  virtual void OnDimensionsChanged() {}
  // A quad over a local rectangle with the widget's colour, inherited alpha and clip; the
  // object's local-to-world matrix may be given when many quads are made.
  UIDrawItem MakeQuad(const UIDrawContext& context, const UIRect& localRect, const Color& tint) const;
  UIDrawItem MakeQuad(const UIDrawContext& context, const UIRect& localRect, const Color& tint,
                      const Matrix4& localToWorld) const;

  int width_ = 100;
  int height_ = 100;
};

}  // namespace eng
