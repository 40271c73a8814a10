/*
 * Computes a target size from a container or the UI camera and writes it to whichever sizing means
 * the object has. Each frame Resize asks ContainerRect for the rectangle, converts pixels to root
 * units where needed, applies the style and passes the result to Apply. Apply prefers a widget,
 * then a panel's clip region, then the local scale. OnFirstFrame must find the root and camera
 * first, which started_ records.
 */
#include "ui/UIStretch.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace mv::ui {

void UIStretch::OnFirstFrame() {
  root_ = eng::UIGeometry::RootOf(Owner());
  if (!uiCamera) uiCamera = eng::UIGeometry::CameraOf(Owner());
  // An explicitly set container wins over the older field, which is cleared either way.
  if (widgetContainer) {
    if (!container) container = &widgetContainer->Owner();
    widgetContainer = nullptr;
  }
  started_ = true;
}

void UIStretch::OnFrame() { Resize(); }

void UIStretch::ScreenSizeChanged() {
  // A stretch that is not runOnlyOnce resizes on its next frame anyway. Before the first frame the
  // root and camera are not looked up yet.
  if (started_ && runOnlyOnce) Resize();
}

bool UIStretch::ContainerRect(eng::UIRect& rect, float& adjustment) const {
  adjustment = 1.0f;
  if (container) {
    const eng::SceneObject* space = Owner().Parent() ? Owner().Parent() : &Owner();
    // Measured bounds serve a widget container and also one without a panel; just a container with
    // a panel and no widget goes on to the clip region. Bounds are taken in the parent's space,
    // the one the owner's local size lives in.
    if (container->GetComponent<eng::UIWidget>() || !container->GetComponent<eng::UIPanel>()) {
      const eng::WidgetBounds b = eng::UIGeometry::RelativeWidgetBounds(*space, *container);
      rect = {b.min.x, b.min.y, b.Size().x, b.Size().y};
      return true;
    }
    const eng::UIPanel& panel = *container->GetComponent<eng::UIPanel>();
    if (panel.Clips()) {
      rect = panel.FinalClipRegion();
    } else {
      // A panel that does not clip stands for the whole screen, centred on zero. A 480 x 800
      // screen with an active height of 1200 gives scale 1.5 and the rectangle (-360, -600, 720,
      // 1200).
      const float h = static_cast<float>(GetWorld().Screen().height);
      const float scale = root_ && h > 0 ? static_cast<float>(root_->ActiveHeight()) / h : 1.0f;
      const float sw = static_cast<float>(GetWorld().Screen().width) * scale, sh = h * scale;
      rect = {-sw / 2, -sh / 2, sw, sh};
    }
    return true;
  }
  if (!uiCamera) return false;
  rect = uiCamera->PixelRect();
  if (root_) adjustment = root_->PixelSizeAdjustment();
  return true;
}

void UIStretch::Resize() {
  if (style == Style::None) return;
  // Returning here also skips framesNum, so frames spent under an animation do not use up the
  // runOnlyOnce allowance.
  if (const auto* clips = Owner().GetComponent<eng::Animation>(); clips && clips->IsPlaying())
    return;
  eng::UIRect rect;
  float adjustment = 1.0f;
  if (!ContainerRect(rect, adjustment)) return;
  float w = rect.width, h = rect.height;
  // The adjustment is just a switch; the factor comes from the active height. A 1080 x 1920
  // rectangle with an active height of 800 becomes 450 x 800.
  if (adjustment != 1.0f && h > 1.0f && root_) {
    const float scale = static_cast<float>(root_->ActiveHeight()) / h;
    w *= scale;
    h *= scale;
  }
  const eng::UIWidget* widget = Owner().GetComponent<eng::UIWidget>();
  const float cw = widget ? static_cast<float>(widget->Width()) : Owner().LocalScale().x;
  const float ch = widget ? static_cast<float>(widget->Height()) : Owner().LocalScale().y;
  const float iw = initialSize.x, ih = initialSize.y;
  switch (style) {
    case Style::None:
      return;
    case Style::Horizontal:
      w *= relativeSize.x, h = ch;
      break;
    case Style::Vertical:
      w = cw, h *= relativeSize.y;
      break;
    case Style::Both:
      w *= relativeSize.x, h *= relativeSize.y;
      break;
    case Style::BasedOnHeight:
      // The comma keeps the order: the width is taken from the height before that is scaled. With
      // h 800 and relativeSize (0.5, 0.25) the result is 400 x 200.
      w = h * relativeSize.x, h *= relativeSize.y;
      break;
    case Style::FillKeepingRatio:
      // Covers the area, spilling over on one side: an initialSize of 2:1 in 800 x 800 gives 1600
      // x 800. Both sides of initialSize must be non-zero, and relativeSize is not used.
      if (iw / ih < w / h)
        h = ih * w / iw;
      else
        w = iw * h / ih;
      break;
    case Style::FitInternalKeepingRatio:
      // Fits inside the area instead: the same 2:1 in 800 x 800 gives 800 x 400.
      if (iw / ih > w / h)
        h = ih * w / iw;
      else
        w = iw * h / ih;
      break;
  }
  Apply(w, h);
  ++framesNum;
  // framesNum is never set back, so a later ScreenSizeChanged does one resize and lands here
  // again.
  if (runOnlyOnce && framesNum > kFramesOnce) SetEnabled(false);
}

void UIStretch::Apply(float w, float h) {
  auto* sprite = Owner().GetComponent<eng::UISprite>();
  auto* widget = Owner().GetComponent<eng::UIWidget>();
  if (widget) {
    // Padding on a sprite is counted in atlas pixels, so it is scaled; other widgets take it as it
    // is.
    const float p = sprite ? sprite->AtlasPixelSize() : 1.0f;
    const int width = static_cast<int>(std::lround(w - p * borderPadding.x));
    const int height = static_cast<int>(std::lround(h - p * borderPadding.y));
    if (style == Style::Vertical)
      widget->SetHeight(height);
    else if (style == Style::Horizontal)
      widget->SetWidth(width);
    else
      widget->SetDimensions(width, height);
    // The size now sits in the widget's dimensions, and a leftover scale would multiply it.
    if (Owner().LocalScale() != eng::Vector3::One()) Owner().SetLocalScale(eng::Vector3::One());
    return;
  }
  if (auto* panel = Owner().GetComponent<eng::UIPanel>()) {
    const eng::UIRect region = panel->BaseClipRegion();
    const float pw = w - borderPadding.x, ph = h - borderPadding.y;
    const eng::Vector2 size = style == Style::Vertical     ? eng::Vector2{region.width, ph}
                              : style == Style::Horizontal ? eng::Vector2{pw, region.height}
                                                           : eng::Vector2{pw, ph};
    panel->SetBaseClipRegion(region.Center(), size);
    if (Owner().LocalScale() != eng::Vector3::One()) Owner().SetLocalScale(eng::Vector3::One());
    return;
  }
  // The axis that the style leaves alone holds the current scale, so it gets no padding; otherwise
  // it would shrink by the padding at each resize.
  const eng::Vector3 scale{style == Style::Vertical ? w : w - borderPadding.x,
                           style == Style::Horizontal ? h : h - borderPadding.y,
                           Owner().LocalScale().z};
  if (Owner().LocalScale() != scale) Owner().SetLocalScale(scale);
}

}  // namespace mv::ui
