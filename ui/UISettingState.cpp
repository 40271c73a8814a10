/*
 * Wires the settings page and switches it between two views of the same panel. Prepare hands the
 * toggles and the slider to settings, which does their work, and binds the buttons itself.
 * BtnCredit strips the panel down to the credits view, and Reset puts the title back and hides the
 * credits. Leaving goes through moves, filled in by the menu's manager.
 */
#include "ui/UISettingState.h"

#include "engine/core/Log.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIToggle.h"
#include "platform/analytics/SkarrowLogger.h"
#include "platform/bridge/BrumblePlatform.h"

namespace mv::ui {
namespace {

// The parts of the dialog that the credits view keeps.
constexpr const char* kTitle = "setting_title_setting";
// Contract and BtnCredit both walk this list, so a part added here is both required on the page
// and kept in the credits view.
constexpr const char* kKeptInCredits[] = {"setting_fame", "setting_closepanel",
                                          "setting_edit_ui_back", kTitle};

}  // namespace

eng::PageContract UISettingState::Contract() {
  eng::PageContract c("UIPage/settingpanel");
  c.Require<eng::UIPanel>("").Require<eng::UILabel>(kTitle).Require<eng::UIPanel>(kCredits);
  for (const char* part : kKeptInCredits) c.Require(part);
  for (const char* button : {kCloseButton, kCreditButton, kCustomizeHudButton})
    c.Require<eng::UIBoxCollider>(button);
  for (const char* toggle : {kSfxToggle, kMusicToggle, kNotificationToggle, kJoystickToggle})
    c.Require<eng::UIToggle>(toggle);
  c.Require<eng::UISlider>(kSensitivitySlider);
  return c;
}

void UISettingState::Prepare() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  // These paths are relative to the panel. The controls have no handlers in this class, so a
  // change in how a setting behaves belongs in settings.
  settings.Bind(*root, {.music = kMusicToggle,
                        .sfx = kSfxToggle,
                        .notification = kNotificationToggle,
                        .staticJoystick = kJoystickToggle,
                        .sensitivity = kSensitivitySlider});
  InitCloseButton(kCloseButton, [this] { BtnClose(); });
  InitButton(kCreditButton, [this] { BtnCredit(); });
  InitButton(kCustomizeHudButton, [this] { BtnCustomizeHud(); });
  SetActiveAll(*root, false);
}

void UISettingState::SetTitle(const std::string& text) {
  eng::SceneObject* root = GetPanel();
  eng::SceneObject* title = root ? root->FindChild(kTitle) : nullptr;
  // A missing panel, title or label leaves the text unchanged.
  if (auto* label = title ? title->GetComponent<eng::UILabel>() : nullptr) label->SetText(text);
}

void UISettingState::Reset(qJ::IUIState*, const qJ::UIMessages&) {
  // Undoes BtnCredit's title and hides the credits; the rows that BtnCredit switched off are not
  // switched on by this method.
  SetTitle("SETTING");
  if (eng::SceneObject* root = GetPanel())
    if (eng::SceneObject* credits = root->FindChild(kCredits)) SetActiveAll(*credits, false);
  qJ::BrumblePlatform::ShowFeatureviewRect(qJ::BrumblePlatform::LAND_TOP);
  qJ::SkarrowLogger::Instance().Setting_Open("out");
}

void UISettingState::BtnCredit() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  SetTitle("CREDIT");
  // The order matters: the whole tree goes off, the root alone comes back, then the kept parts
  // return with all below them. Switching off any later would hide those parts again.
  SetActiveAll(*root, false);
  root->SetActive(true);
  for (const char* part : kKeptInCredits)
    if (eng::SceneObject* child = root->FindChild(part)) SetActiveAll(*child, true);
  if (eng::SceneObject* credits = root->FindChild(kCredits)) SetActiveAll(*credits, true);
}

void UISettingState::BtnClose() {
  if (moves.last)
    moves.last();
  else
    eng::Log::Error("settings dialog: no screen manager to go back with");
}

void UISettingState::BtnCustomizeHud() {
  if (moves.next)
    moves.next(kCustomizeHudKey);
  else
    eng::Log::Error("settings dialog: no screen manager to open the HUD layout editor with");
}

}  // namespace mv::ui
