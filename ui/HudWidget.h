#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace eng {
class PageContract;
class UIAnchor;
}  // namespace eng

namespace mv::ui {

class UIStretch;

// Makes one movable HUD control movable, blinkable and hideable. It sits on a fixed child of the
// control; the control's parent object carries the anchor that places it (relative offset in
// fractions of the screen) and the stretch that sizes it, and this component moves that anchor.
// The HUD screen switches dragging off, the layout editor on.
class HudWidget : public eng::Component {
 public:
  static constexpr float kBlinkSeconds = 0.2f;  // real seconds per pulse
  static constexpr eng::Color kBlinkFrom = eng::Color::White();
  static constexpr eng::Color kBlinkTo{1.0f, 162.0f / 255.0f, 0.0f, 1.0f};  // orange
  static constexpr eng::Color kRestColor{1.0f, 1.0f, 1.0f, 0.8f};           // after a blink
  static constexpr float kRunOnceDelay = 2.0f;                              // game seconds

  eng::Handle<eng::UIAnchor> parentAnchor;  // its relative offset is the control's place
  eng::Handle<UIStretch> parentStretch;     // the control's size
  eng::Vector2 originParentAnchor;          // the scene layout's place, taken at creation
  std::string key;                          // the control's layout key (KEY_POS_...)
  bool enableDrag = true;                   // drags move the control

  template <class S>
  static void Describe(S& s) {
    s.Field("key", &HudWidget::key).Field("enableDrag", &HudWidget::enableDrag);
  }

  // Every movable control below the root, inactive ones too.
  static std::vector<eng::Handle<HudWidget>> CollectUnder(eng::SceneObject& root);
  // A page's control at the path needs, on its parent, the anchor that places it and the
  // stretch that sizes it.
  static void RequireParentLayout(eng::PageContract& contract, const std::string& path);

  // --- place ---
  eng::Vector2 CurrentAnchorOffset() const;
  UIStretch* ParentStretch() const { return parentStretch.Get(); }
  eng::UIAnchor* Anchor() const { return parentAnchor.Get(); }
  // Moves the control to the offset at once.
  void SetAnchor(eng::Vector2 offset);
  // Back to the scene layout's place (applied on the anchor's next update).
  void Reset();
  // The drag handler: pixels moved, as fractions of the screen, when dragging is on.
  void OnDrag(eng::Vector2 pixels);

  // --- look ---
  // Every sprite of the control pulses between white and orange on real time until StopBlink.
  void Blink();
  // Stops the pulse and leaves every sprite of the control at 80 % white.
  void StopBlink();
  void Hide();
  virtual void Show();

  // Two game seconds later the anchor places the control once more and then rests.
  void DisableRunOnlyOnce();

 protected:
  void OnCreate() override;

 private:
  eng::SceneObject* ParentObject() const;
  eng::Vector2 ScreenSize() const;
  eng::Routine DisableRunOnlyOnceC();
};

}  // namespace mv::ui
