/*
 * Answers tutorial questions for two interfaces by asking the menu's MainUITutorialManager at each
 * call, and keeps no state of its own. Install registers one shared object under both interfaces
 * and also gives the menu tutorial its back operation: one function that goes back and one that
 * finds the button. With no manager instance, triggering reports false and hiding does nothing.
 */
#include "ui/TutorialServices.h"

#include <memory>

#include "engine/core/World.h"
#include "framework/scene/SceneManager.h"
#include "ui/MainUIManager.h"
#include "ui/MainUITutorialManager.h"
#include "ui/MenuTutorOperations.h"
#include "ui/WinTopBar.h"

namespace mv::ui {
namespace {

constexpr const char* kTopBarBack = "levelmode_topbar/gems_topbar_backpanel";

}  // namespace

bool TutorialServices::TriggerMainUITutor() {
  MainUITutorialManager* manager = MainUITutorialManager::Instance();
  return manager && manager->TriggerTutor();
}

void TutorialServices::HideMenuTutor() {
  if (MainUITutorialManager* manager = MainUITutorialManager::Instance()) manager->Hide();
}

bool TutorialServices::IsMenuTutoring() const { return MainUITutorialManager::IsTutoring(); }

bool TutorialServices::IsTutoring() {
  // In a playing scene the answer is false without asking the menu's manager; IsMenuTutoring makes
  // no such check.
  return !SceneManager::Instance().IsPlayingScene() && MainUITutorialManager::IsTutoring();
}

void TutorialServices::Install(eng::World& world) {
  auto services = std::make_shared<TutorialServices>();
  world.SetService<qJ::IScreenTutorials>(services);
  world.SetService<qJ::ITutorialState>(services);
  // The top bar's back button, which the copy over it presses in every menu screen.
  qJ::MenuTutorOperations::Of(world).Set(MainUITutorialManager::kBackCopy,
                                         {[] { qJ::MainUIManager::Instance().Last(); },
                                          []() -> eng::SceneObject* {
                                            // Looked up at each call, so Install can run before a
                                            // top bar exists.
                                            WinTopBar* bar = WinTopBar::Instance();
                                            return bar ? bar->Owner().FindChild(kTopBarBack)
                                                       : nullptr;
                                          }});
}

}  // namespace mv::ui
