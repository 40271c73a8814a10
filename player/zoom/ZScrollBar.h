#pragma once
#include <functional>

#include "engine/ui/UISlider.h"

namespace qJ {

// The game's slider: dragged relatively from the background only (the value moves by the
// finger's travel, in steps of at least kDragStep, wherever the drag started), and its drawn
// position can be remapped by a callback (the zoom slider snaps small values to zero). The
// foreground is a handle of `mSize` of the bar that slides along it.
class ZScrollBar : public eng::UISlider {
 public:
  enum class Direction { Horizontal = 0, Vertical = 1, Upgraded = 2 };
  // The value to draw, from the current value and the value last drawn.
  using ZCustomValue = std::function<float(float value, float lastValue)>;

  static constexpr float kDragStep = 0.02f;  // smallest finger travel that moves the value

  float mSize = 1.0f;                    // the foreground's share of the bar
  float mScroll = 0.0f;                  // the value in the older stored form
  Direction mDir = Direction::Upgraded;  // the older stored form's direction, or Upgraded
  ZCustomValue customValue;              // remaps the drawn value; none draws the value
  float lastValue = 0.0f;                // the value at the last redraw
  float lastPressValue = 0.0f;           // the touch value the last drag step counted from
  bool firstPress = false;               // the next drag event starts a new drag

  template <class S>
  static void Describe(S& s) {
    UISlider::Describe(s);
    s.Field("mSize", &ZScrollBar::mSize).Field("mScroll", &ZScrollBar::mScroll).Field("mDir", &ZScrollBar::mDir);
  }

  // --- properties ---
  float scrollValue() const { return Value(); }
  void setScrollValue(float value) { SetValue(value); }
  float barSize() const { return mSize; }
  // Clamped to 0..1; a change redraws the bar and notifies the change listeners.
  void setBarSize(float size);
  void SetLastValue(float value) { lastValue = value; }

  // --- drawing and mapping ---
  void ForceUpdate() override;
  float LocalToValue(eng::Vector2 localPosition) const override;

  // One background drag event whose pointer stands at value `touch`.
  void DragBackgroundTo(float touch);

 protected:
  void Upgrade() override;
  void OnStart() override;
  void OnPressBackground(eng::SceneObject& object, bool pressed) override;
  void OnDragBackground(eng::SceneObject& object, eng::Vector2 delta) override;
  void OnPressForeground(eng::SceneObject& object, bool pressed) override;
  void OnDragForeground(eng::SceneObject& object, eng::Vector2 delta) override;
};

}  // namespace qJ
