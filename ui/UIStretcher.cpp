/*
 * Translates a size drawn for the design screen into the settings of a UIStretch on the same
 * object, which then does the resizing. OnCreate runs Set once, and SetScale runs it again after
 * switching between the computed share and the given one.
 */
#include "ui/UIStretcher.h"

#include "engine/core/World.h"

namespace mv::ui {

void UIStretcher::OnCreate() {
  origScreenWidth = kDesignWidth;
  origScreenHeight = kDesignHeight;
  Set();
  if (runOnlyOnce) SetEnabled(false);
}

void UIStretcher::SetScale(bool value) {
  scale = value;
  Set();
}

void UIStretcher::Set() {
  uiStretch = Owner().GetComponent<UIStretch>();
  // An existing stretch is reused, so repeated calls do not pile up components.
  if (!uiStretch) uiStretch = &Owner().AddComponent<UIStretch>();
  uiStretch->uiCamera = uiCamera;
  uiStretch->style = UIStretch::Style::Both;
  uiStretch->runOnlyOnce = runOnlyOnce;
  if (scale) {
    uiStretch->relativeSize = GetRelativeSize();
    uiStretch->container = nullptr;  // follows the UI camera's rectangle
  } else {
    uiStretch->relativeSize = relativeSize;
    uiStretch->container = container;
  }
}

eng::Vector2 UIStretcher::GetRelativeSize() {
  const float W = static_cast<float>(GetWorld().Screen().width);
  const float H = static_cast<float>(GetWorld().Screen().height);
  const float ow = static_cast<float>(origScreenWidth), oh = static_cast<float>(origScreenHeight);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // With no screen size yet the plain design share is returned and Min stays undecided for a later
  // call.
  if (W <= 0.0f || H <= 0.0f) return {w / ow, h / oh};
  if (scaleType == ScaleType::Min)  // decided once, on the first screen seen
    scaleType = W / ow < H / oh ? ScaleType::Width : ScaleType::Height;
  switch (scaleType) {
    case ScaleType::Width:
      return {w / ow, (W / ow) * h / H};
    case ScaleType::Height:
      return {(H / oh) * w / W, h / oh};
    case ScaleType::Min:
    case ScaleType::Both:
      break;
  }
  return {w / ow, h / oh};
}

}  // namespace mv::ui
