#pragma once

namespace eng {
class SceneObject;
class UIButton;
}  // namespace eng

namespace mv::ui {

// The rewarded-video buttons (the top bar's, the energy dialog's) tint their group white while a
// video is ready and grey while none is, with warm hover and pressed colours when ready.
struct VideoButtonTint {
  VideoButtonTint() = delete;
  static void Apply(eng::SceneObject& group, eng::UIButton* button, bool ready);
};

}  // namespace mv::ui
