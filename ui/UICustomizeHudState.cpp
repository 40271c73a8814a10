/*
 * Edits the HUD layout on draggable copies. Prepare gives each copy a HudWidget with its layout
 * key, and HudWidgets gathers them once into a list that Reset, save and reset-to-page all walk.
 * Reset moves the copies to the offsets stored in the model's layout, and BtnSaveHud writes their
 * current offsets back under the same keys. Dragging alone changes only the copies, never the
 * stored layout.
 */
#include "ui/UICustomizeHudState.h"

#include <string_view>

#include "data/model/GXHudPosition.h"
#include "data/model/GXModel.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "platform/analytics/SkarrowLogger.h"
#include "ui/HudWidget.h"
#include "ui/MainUIManager.h"
#include "ui/UIStretch.h"

namespace mv::ui {

using Database::GXHudPosition;

// Contract and Prepare both read this one table, so the controls the page must have and the
// controls that get bound cannot drift apart. Several paths end in the same child name; the
// parent's name tells them apart. The table is built on the first call and kept.
const std::vector<UICustomizeHudState::Copy>& UICustomizeHudState::Copies() {
  static const std::vector<Copy> copies{
      {"widgets/customizehud_couch_stand/customizehud_booster_back", GXHudPosition::KEY_POS_CROUCH},
      {"widgets/customizehud_grenade/customizehud_booster_back", GXHudPosition::KEY_POS_GRENADE},
      {"widgets/customizehud_health_kit/customizehud_booster_back",
       GXHudPosition::KEY_POS_HEALTHKIT},
      {"widgets/customizehud_joystick/customizehud_joystick", GXHudPosition::KEY_POS_JOYSTICK},
      {"widgets/customizehud_jump/customizehud_booster_back", GXHudPosition::KEY_POS_JUMP},
      {"widgets/customizehud_reload/customizehud_reload_back", GXHudPosition::KEY_POS_RELOAD},
      {"widgets/customizehud_shoot/customizehud_booster_back2", GXHudPosition::KEY_POS_SHOOT},
      {"widgets/customizehud_switch_gun/customizehud_booster_back",
       GXHudPosition::KEY_POS_SWITCH_GUN},
      {"widgets/customizehud_radar/customizehud_radar", GXHudPosition::KEY_POS_RADAR},
  };
  return copies;
}

UICustomizeHudState::UICustomizeHudState(std::string key, bool hasTopBar)
    : AbsPanelState(std::move(key), hasTopBar) {}

eng::PageContract UICustomizeHudState::Contract() {
  eng::PageContract c(std::string("UIPage/") + qJ::MainUIManager::UI_CUSTOMIZE_HUD);
  c.Require<eng::UIPanel>("").Require<eng::UISprite>(kTouchBlocker);
  for (const char* button : {kCancelButton, kFinishButton, kResetButton})
    c.Require<eng::UIBoxCollider>(button).Require<eng::UILabel>(std::string(button) + "/label");
  for (const Copy& copy : Copies()) {
    c.Require<eng::UIBoxCollider>(copy.path);  // a copy takes the drags
    HudWidget::RequireParentLayout(c, copy.path);
  }
  return c;
}

void UICustomizeHudState::Prepare() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  // The blocker gets a collider only when the page gave it none. The box takes the widget's width
  // and height; without a widget it keeps the collider's default size.
  if (eng::SceneObject* blocker = root->FindChild(kTouchBlocker);
      blocker && !blocker->GetComponent<eng::UIBoxCollider>()) {
    eng::UIBoxCollider& box = blocker->AddComponent<eng::UIBoxCollider>();
    if (auto* widget = blocker->GetComponent<eng::UIWidget>())
      box.size = eng::Vector3{static_cast<float>(widget->Width()),
                              static_cast<float>(widget->Height()), 0.0f};
  }
  InitButton(
      kCancelButton, [this] { BtnCancelHud(); }, BtnType::Back);
  InitButton(kFinishButton, [this] { BtnSaveHud(); });
  InitButton(kResetButton, [this] { BtnResetHud(); });
  for (const Copy& copy : Copies()) InitHudWidget(*root, copy.path, copy.key);
  SetActiveAll(*root, false);
}

void UICustomizeHudState::InitHudWidget(eng::SceneObject& root, const char* path, const char* key) {
  eng::SceneObject* object = root.FindChild(path);
  // A missing control is logged and left out, and the remaining copies are still set up.
  if (!object) {
    eng::Log::Error("UIPage/", qJ::MainUIManager::UI_CUSTOMIZE_HUD, ": no control '", path, "'");
    return;
  }
  // A HudWidget already on the object is reused, so a second one is not added beside it.
  HudWidget& widget = object->GetOrAddComponent<HudWidget>();
  widget.key = key;
  widget.enableDrag = true;
  // The anchor follows every change at once: drags, and Reset's return to the page's place.
  if (eng::UIAnchor* anchor = widget.Anchor()) anchor->runOnlyOnce = false;
  // Square on screen by its height (the HUD squares its controls by their width), except the
  // wide reload control.
  if (std::string_view(key) != GXHudPosition::KEY_POS_RELOAD)
    if (UIStretch* stretch = widget.ParentStretch()) {
      // The two sizes are fractions of different screen sides. On a 1920 by 1080 screen a relative
      // width of 0.1 is 192 pixels; the height becomes 0.1 * 1920 / 1080, about 0.178, which is
      // also 192 pixels.
      const eng::ScreenInfo& screen = object->GetWorld().Screen();
      stretch->relativeSize.y = stretch->relativeSize.x * static_cast<float>(screen.width) /
                                static_cast<float>(screen.height);
    }
}

const std::vector<eng::Handle<HudWidget>>& UICustomizeHudState::HudWidgets() {
  // The list is kept after the first successful collection, so the first call must come after
  // Prepare has added the HudWidgets; one added later would be missed. While there is no panel the
  // flag stays false, so the empty result is not final and the next call tries again.
  if (!hudWidgetsCollected_)
    if (eng::SceneObject* root = GetPanel()) {
      hudWidgetsCollected_ = true;
      hudWidgets_ = HudWidget::CollectUnder(*root);
    }
  return hudWidgets_;
}

void UICustomizeHudState::Reset(qJ::IUIState*, const qJ::UIMessages&) {
  if (eng::SceneObject* root = GetPanel()) SetActiveAll(*root, true);
  // The layout is read from the model on each entry, which is what discards drags left unsaved by
  // the previous visit.
  const GXHudPosition& layout = model().GxHudPosition();
  for (const eng::Handle<HudWidget>& widget : HudWidgets()) {
    // The list holds handles, so a widget destroyed since it was collected is skipped.
    if (!widget) continue;
    // The aim mark is moved out of sight and hidden instead of taking its stored place. BtnSaveHud
    // leaves out the same key; otherwise the parked offset of -100 would be stored as the aim
    // mark's position.
    if (widget->key == GXHudPosition::KEY_POS_AIM) {
      widget->SetAnchor({kParked, kParked});
      widget->Hide();
      continue;
    }
    widget->SetAnchor(layout.GetPrefV2(widget->key));
  }
  qJ::SkarrowLogger::Instance().Setting_Action("DIY_HUD");
}

void UICustomizeHudState::OnClose() {
  AbsPanelState::OnClose();
  if (eng::SceneObject* root = GetPanel()) SetActiveAll(*root, false);
}

void UICustomizeHudState::BtnSaveHud() {
  // Offsets are first put into the model's layout one by one, and a single Save after the loop
  // stores them together.
  GXHudPosition& layout = model().GxHudPosition();
  for (const eng::Handle<HudWidget>& widget : HudWidgets())
    if (widget && widget->key != GXHudPosition::KEY_POS_AIM)
      layout.SetPrefV2(widget->key, widget->CurrentAnchorOffset());
  // The player's layout must be there at the next start, also when the game is killed.
  layout.Save();
  // Leaving comes last, when all offsets have been read from the copies and stored; from here on
  // saving and cancelling are the same.
  BtnCancelHud();
}

void UICustomizeHudState::BtnResetHud() {
  for (const eng::Handle<HudWidget>& widget : HudWidgets())
    if (widget) widget->Reset();
}

// Asks the loaded scene's manager, because this editor exists in both the menus and the play
// scene.
void UICustomizeHudState::BtnCancelHud() { qJ::MainUIManager::OfLoadedScene().Last(); }

}  // namespace mv::ui
