#include "ui/BloodBar.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"

namespace mv::ui {

void BloodBar::OnCreate() {
  slider = eng::Handle<eng::UISlider>(Owner().GetComponent<eng::UISlider>());
  if (slider) slider->SetValue(1.0f);
  originScale = Owner().LocalScale();
  if (originScale.x == 0.0f) originScale = {1, 1, 1};
}

void BloodBar::Hitted(int cur, int tot) {
  if (slider) slider->SetValue(tot > 0 ? static_cast<float>(cur) / static_cast<float>(tot) : 0.0f);
  Owner().SetLocalScale(originScale.x == 0.0f ? eng::Vector3{1, 1, 1} : originScale);
  if (autoHide_) StopRoutine(*autoHide_);
  autoHide_.reset();
  // Routines do not run on an inactive object: such a bar gets no wait.
  if (autoHide && Owner().ActiveInHierarchy()) autoHide_ = StartRoutine(AutoHideC());
  if (cur <= 0) Hide();  // the killing hit takes the bar away with it
}

void BloodBar::Hide() { Owner().SetLocalScale({0, 0, 0}); }

bool BloodBar::IsShown() const { return Owner().LocalScale().x != 0.0f; }

eng::UISprite* BloodBar::GetForeSprite() const {
  if (!slider || !slider->foregroundWidget) return nullptr;
  return dynamic_cast<eng::UISprite*>(slider->foregroundWidget.Get());
}

eng::Routine BloodBar::AutoHideC() {
  co_yield eng::WaitForSeconds{showDuration};
  autoHide_.reset();
  Hide();
}

}  // namespace mv::ui
