/*
 * Connects a page's toggles and slider to the saved settings in two directions: the store supplies
 * the starting values, and later changes go to the SettingManager. Bind looks up each control by
 * path, and a control that isn't found leaves its handle empty. For each one found, the old
 * handler is removed first, then the value is set, then the new handler is attached.
 */
#include "ui/SettingControls.h"

#include "data/model/ISettingStore.h"
#include "data/sound/SettingManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIToggle.h"

namespace mv::ui {
namespace {

template <class T>
T* Find(eng::SceneObject& root, const std::string& path) {
  if (path.empty()) return nullptr;
  eng::SceneObject* child = root.FindChild(path);
  return child ? child->GetComponent<T>() : nullptr;
}

using ToggleHandler = void (Database::SettingManager::*)(bool);

// The toggle shows the saved value and hands each change to the handler.
void BindToggle(eng::Handle<eng::UIToggle>& field, eng::UIToggle* toggle, bool saved,
                ToggleHandler handler) {
  // Assigned before the null check, so binding again to a page without this control drops the
  // earlier handle.
  field = toggle;
  if (!toggle) return;
  toggle->onChange.Clear();
  toggle->Set(saved, false);
  // The manager is looked up when a change arrives, so the handler captures no pointer to it.
  toggle->onChange.Set([handler](eng::UIToggle& changed) {
    (Database::SettingManager::Instance().*handler)(changed.Value());
  });
}

}  // namespace

void SettingControls::Bind(eng::SceneObject& root, const Paths& paths) {
  eng::World& world = root.GetWorld();
  const Database::ISettingStore* store = Database::ISettingStore::Of(world, "SettingControls");
  if (!store) return;  // nothing to show or store: the controls stay as their page has them
  const Database::ISettingStore& saved = *store;
  using Database::SettingManager;
  BindToggle(music, Find<eng::UIToggle>(root, paths.music), saved.ToggleMusic(),
             &SettingManager::OnMusicChange);
  BindToggle(sfx, Find<eng::UIToggle>(root, paths.sfx), saved.ToggleSfx(),
             &SettingManager::OnSfxChange);
  BindToggle(notification, Find<eng::UIToggle>(root, paths.notification),
             saved.ToggleNotification(), &SettingManager::OnNotificationChange);
  BindToggle(staticJoystick, Find<eng::UIToggle>(root, paths.staticJoystick),
             saved.ToggleStaticJoystick(), &SettingManager::OnJoystickChange);
  sensitivity = Find<eng::UISlider>(root, paths.sensitivity);
  if (eng::UISlider* slider = sensitivity.Get()) {
    // SetValue gets no flag to keep it quiet, as the toggle's Set does, so handlers must be gone
    // before the saved value goes in.
    slider->onChange.Clear();
    slider->SetValue(saved.Sensitive());
    slider->onChange.Set([](eng::UIProgressBar& changed) {
      SettingManager::Instance().OnTouchSensitivityChange(changed.Value());
    });
  }
}

}  // namespace mv::ui
