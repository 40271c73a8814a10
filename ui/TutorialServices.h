#pragma once

#include "framework/ui/IScreenTutorials.h"
#include "platform/bridge/ITutorialState.h"

namespace eng {
class World;
}

namespace mv::ui {

// The tutorials as the screens and the host bridge reach them: in the menus the menu scene's
// MainUITutorialManager answers (its steps, its overlay, whether it runs); in a level no
// tutorial runs here.
class TutorialServices : public qJ::IScreenTutorials, public qJ::ITutorialState {
 public:
  bool TriggerMainUITutor() override;
  void HideMenuTutor() override;
  bool IsMenuTutoring() const override;
  bool IsTutoring() override;

  // Makes it the world's screen tutorials and tutorial state.
  static void Install(eng::World& world);
};

}  // namespace mv::ui
