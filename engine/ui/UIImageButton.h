#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/UIInteractive.h"

namespace eng {

class UISprite;

// A button that swaps its sprite's name by state instead of tinting it. Code that rewires a
// layout button removes it, so the button it adds owns the look.
class UIImageButton : public UIInteractive {
 public:
  Handle<UISprite> target;      // none: the sprite on this object
  std::string normalSprite;
  std::string hoverSprite;
  std::string pressedSprite;
  std::string disabledSprite;

  template <class S>
  static void Describe(S& s) {
    s.Field("target", &UIImageButton::target).Field("normalSprite", &UIImageButton::normalSprite);
    s.Field("hoverSprite", &UIImageButton::hoverSprite).Field("pressedSprite", &UIImageButton::pressedSprite);
    s.Field("disabledSprite", &UIImageButton::disabledSprite);
  }

  bool IsEnabled() const;
  void SetIsEnabled(bool enabled);

  void OnPress(bool pressed) override;
  void OnHover(bool over) override;

 protected:
  void OnEnable() override;

 private:
  void Show(const std::string& name);
};

}  // namespace eng
