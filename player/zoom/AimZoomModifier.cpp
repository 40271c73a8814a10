/*
 * Turns redraws of the zoom slider into camera zoom and a label text. OnFirstFrame hooks Remap
 * into the slider's customValue, so a redraw calls Remap, which calls OnValueChange, which passes
 * the value on to AimZoomFovController. While a reload runs the camera is left alone and
 * needRefresh is set; Refresh then starts a routine that blends the camera to the slider's value.
 */
#include "player/zoom/AimZoomModifier.h"

#include <cstdio>

#include "engine/core/SceneObject.h"
#include "engine/core/Waits.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "engine/ui/UILabel.h"
#include "player/weapon/FireButtonHandler.h"
#include "player/zoom/AimZoomFovController.h"
#include "player/zoom/ZScrollBar.h"

namespace qJ {

void AimZoomModifier::OnFirstFrame() {
  eng::SceneObject& owner = Owner();
  scrollBar = owner.GetComponent<ZScrollBar>();
  scale = owner.GetComponentInChildren<eng::UILabel>(true);
  aimZoomFovController = &AimZoomFovController::Instance();
  if (!scrollBar) return;
  eng::Handle<AimZoomModifier> self(this);
  // The lambda holds a handle because the slider may outlive the modifier; it then draws its own
  // value unchanged.
  scrollBar->customValue = [self](float value, float lastValue) {
    AimZoomModifier* modifier = self.Get();
    return modifier ? modifier->Remap(value, lastValue) : value;
  };
  if (eng::SceneObject* thumb = scrollBar->thumb.Get()) {
    thumb->SetActive(true);
    thumb->ForEachDescendant([](eng::SceneObject& child) { child.SetActive(true); });
  }
}

float AimZoomModifier::Remap(float value, float) {
  // With the threshold at 0.2, a value of 0.15 becomes 0, while 0.2 itself passes unchanged.
  if (value > 0.0f && value < threshold) value = 0.0f;
  OnValueChange(value, true, true);  // stops this component's routines too
  return value;
}

void AimZoomModifier::OnValueChange(float value, bool isUpdateScale, bool isStopRoutines) {
  if (isUpdateScale && scale) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2fx", static_cast<double>(value));
    scale->SetText(text);
  }
  const FireButtonHandler* button = FireButtonHandler::Instance();
  if (button && button->isReload) needRefresh = true;
  else AimZoomFovController::Instance().OnValueChange(value);
  if (isStopRoutines) StopAllRoutines();
}

float AimZoomModifier::Value() const { return scrollBar ? scrollBar->Value() : 0.0f; }

void AimZoomModifier::Reset() {
  if (!scrollBar) return;
  scrollBar->SetValue(0.0f);
  // Called directly, so the camera goes back to 0 during a reload too, when OnValueChange would
  // hold the value back.
  AimZoomFovController::Instance().OnValueChange(0.0f);
}

void AimZoomModifier::Reload() {
  reloadScrollBarValue = 0.0f;
  AimZoomFovController::Instance().OnValueChange(0.0f);
  needRefresh = true;
}

void AimZoomModifier::Refresh() {
  if (needRefresh) StartRoutine(RefreshC());
}

eng::Routine AimZoomModifier::RefreshC() {
  const float from = reloadScrollBarValue;
  const float to = Value();
  const eng::Time& time = GetWorld().GetTime();
  const double start = time.RealtimeSinceStartup();
  float t = 0.0f;
  while (t <= kRefreshBlend) {
    // With from at 0 and to at 0.5, the camera gets 0.25 when 0.05 s of the blend have passed.
    AimZoomFovController::Instance().OnValueChange(eng::math::Lerp(from, to, t / kRefreshBlend));
    t = static_cast<float>(time.RealtimeSinceStartup() - start);
    co_yield nullptr;
  }
  co_yield eng::WaitForSeconds{kRefreshSettle};
  needRefresh = false;
}

}  // namespace qJ
