#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "ui/AbsPanelState.h"

namespace eng {
class PageContract;
}

namespace mv::ui {

class HudWidget;

// The HUD layout editor ("customizehudpanel"), a full-screen panel of both scenes: the pause
// screen opens it in a level, the settings dialog in the menus. The player drags copies of the
// nine movable HUD controls; Save stores every copy's place for the HUD's next entry, Reset puts
// the copies back where the page has them (stored only by a later Save), Cancel leaves without
// storing. Each entry starts from the stored layout, so drags left unsaved are gone. In a level
// the game runs on while the editor is open: the pause screen let time go when it was left.
class UICustomizeHudState : public AbsPanelState {
 public:
  static constexpr const char* kTouchBlocker = "customizehud_edit_ui_back";
  static constexpr const char* kCancelButton =
      "customizehud_edit_ui_top/customizehud_cancel/customizehud_cancel";
  static constexpr const char* kFinishButton =
      "customizehud_edit_ui_top/customizehud_finish/customizehud_finish";
  static constexpr const char* kResetButton =
      "customizehud_edit_ui_top/customizehud_reset/customizehud_reset";
  // Where a control the layout has no copy for (the aim mark) is kept, out of sight.
  static constexpr float kParked = -100.0f;

  // The nine draggable copies and their layout keys.
  struct Copy {
    const char* path;
    const char* key;
  };
  static const std::vector<Copy>& Copies();

  UICustomizeHudState(std::string key, bool hasTopBar);

  // What the screen binds on its page.
  static eng::PageContract Contract();

  // Binds the buttons and the copies, then hides the page.
  void Prepare() override;
  // Every movable control under the page, collected on first use.
  const std::vector<eng::Handle<HudWidget>>& HudWidgets();

  // Stores every copy's place, then goes back.
  void BtnSaveHud();
  // Every copy back to the page's own place; nothing is stored until Save.
  void BtnResetHud();
  // Back to the screen the editor was opened from, storing nothing.
  void BtnCancelHud();

 protected:
  // Places every copy from the stored layout.
  void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) override;
  // Ads hidden as on every screen, then the page is hidden.
  void OnClose() override;

 private:
  void InitHudWidget(eng::SceneObject& root, const char* path, const char* key);

  std::vector<eng::Handle<HudWidget>> hudWidgets_;
  bool hudWidgetsCollected_ = false;
};

}  // namespace mv::ui
