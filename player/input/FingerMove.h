#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIAnchor.h"

namespace qJ {

// The tutorial's finger hint: slides its anchor back and forth along one of three paths
// (screen fractions), on game time.
class FingerMove : public eng::Component {
 public:
  float speed = 0.2f;                            // screen widths per second
  eng::Vector2 rotateStart{0.05f, -0.1f};        // the look hint
  eng::Vector2 rotateEnd{0.3f, -0.1f};
  eng::Vector2 rotateLeftStart{-0.35f, -0.1f};   // the left look hint
  eng::Vector2 rotateLeftEnd{-0.2f, -0.1f};
  eng::Vector2 moveStart{-0.33f, -0.43f};        // the joystick hint
  eng::Vector2 moveEnd{-0.18f, -0.43f};

  template <class S>
  static void Describe(S& s) {
    s.Field("speed", &FingerMove::speed);
    s.Field("rotateStart", &FingerMove::rotateStart).Field("rotateEnd", &FingerMove::rotateEnd);
    s.Field("rotateLeftStart", &FingerMove::rotateLeftStart).Field("rotateLeftEnd", &FingerMove::rotateLeftEnd);
    s.Field("moveStart", &FingerMove::moveStart).Field("moveEnd", &FingerMove::moveEnd);
  }

  // --- state
  bool IsRightForward() const { return isRightForward; }
  eng::UIAnchor* Anchor() const { return anchor.Get(); }

 protected:
  void OnCreate() override;
  void OnFrame() override;

 public:
  // --- the hints: each shows the finger at its path's start, sliding toward the end
  void SetRotate() { Show(rotateStart, rotateEnd); }
  void SetLeftRotate() { Show(rotateLeftStart, rotateLeftEnd); }
  void SetMove() { Show(moveStart, moveEnd); }
  void Hide();

 private:
  void Show(eng::Vector2 start, eng::Vector2 end);

  eng::Handle<eng::UIAnchor> anchor;   // its own, re-applied every frame
  eng::Vector2 startPos;               // the current path
  eng::Vector2 endPos;
  bool isRightForward = true;          // sliding toward the end
};

}  // namespace qJ
