#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/CallbackList.h"

namespace eng {

class SceneObject;
class UICamera;
class UIWidget;

// A bar showing a value from 0 to 1: a filled foreground sprite takes the value as its fill
// amount, any other foreground widget draws that share of itself; an optional thumb sits at the
// value's point along the bar. Subclasses (sliders, the game's own bars) override the value
// mapping, the redraw and the press and drag handling.
class UIProgressBar : public Component {
 public:
  enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Handle<UIWidget> foregroundWidget;
  Handle<UIWidget> backgroundWidget;
  Handle<SceneObject> thumb;
  FillDirection fillDirection = FillDirection::LeftToRight;
  int numberOfSteps = 0;                    // above 1: the value snaps to that many steps
  CallbackList<UIProgressBar&> onChange;    // after the value changed (the bar passed along)

  template <class S>
  static void Describe(S& s) {
    s.Field("value", &UIProgressBar::rawValue_).Field("foregroundWidget", &UIProgressBar::foregroundWidget);
    s.Field("backgroundWidget", &UIProgressBar::backgroundWidget).Field("thumb", &UIProgressBar::thumb);
    s.Field("fillDirection", &UIProgressBar::fillDirection).Field("numberOfSteps", &UIProgressBar::numberOfSteps);
  }

  // --- value ---
  float Value() const;
  // Clamped to 0..1; a change redraws the bar and runs onChange (while the bar is active).
  void SetValue(float value);
  bool IsHorizontal() const { return fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft; }
  bool IsInverted() const { return fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom; }

  // --- drawing ---
  // Redraws on the next frame.
  void MarkForRedraw() { dirty_ = true; }
  bool NeedsRedraw() const { return dirty_; }
  // Brings the foreground and thumb up to the value now.
  virtual void ForceUpdate();

  // --- mapping ---
  // A point → the value there. The point is in the foreground's own space when there is a
  // foreground (its local corners span 0 to 1), else in the bar's.
  virtual float LocalToValue(Vector2 localPosition) const;
  // A screen point → the value there, through the camera of the current press.
  float ScreenToValue(Vector2 screenPosition) const;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  // Converts older stored settings, once before the first redraw.
  virtual void Upgrade() {}
  // Wires input, once on the first frame.
  virtual void OnStart() {}
  void SetThumbPosition(const Vector3& worldPosition);
  // For redraws of subclasses that do not call ForceUpdate of this class.
  void ClearRedrawMark() { dirty_ = false; }

  Handle<UICamera> camera_;   // camera of the press being handled
  float rawValue_ = 1.0f;

 private:
  bool dirty_ = false;
};

}  // namespace eng
