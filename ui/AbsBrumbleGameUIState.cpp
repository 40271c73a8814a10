/*
 * Runs the steps by which a screen is entered and left, calling virtual hooks that the screens
 * fill. Moves back forward to PushIn and PushOut, and the screen kinds build those on EnterC and
 * LeaveC, choosing only whether the root is shown or hidden. The root object is looked up by
 * GoName on first use and shared by these steps and InitButton.
 */
#include "ui/AbsBrumbleGameUIState.h"

#include "engine/core/World.h"
#include "engine/ui/UIImageButton.h"
#include "framework/cache/SceneObjectCache.h"
#include "framework/scene/SceneManager.h"
#include "framework/ui/IPlayingTutorial.h"
#include "framework/ui/IScreenTutorials.h"
#include "framework/ui/ITopBar.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/controller/GXController.h"

namespace mv::ui {

AbsBrumbleGameUIState::AbsBrumbleGameUIState(std::string key, bool hasTopBar)
    : qJ::AbsRoutineUIState(std::move(key)), hasTopBar(hasTopBar) {}

// Only a successful find is kept; after a miss the next call searches again.
eng::SceneObject* AbsBrumbleGameUIState::GetPanel() {
  if (!panel_) panel_ = qJ::SceneObjectCache::Instance().Find(GoName());
  return panel_.Get();
}

Database::GXController& AbsBrumbleGameUIState::controller() {
  return Database::GXController::Instance();
}

Database::GXModel& AbsBrumbleGameUIState::model() { return *controller().model; }

// The cast gives null for a null state and for one not derived from this class, and both count as
// no dialog.
bool AbsBrumbleGameUIState::IsDialog(const qJ::IUIState* state) {
  const auto* screen = dynamic_cast<const AbsBrumbleGameUIState*>(state);
  return screen && screen->IsDialog();
}

// Sets each object's own flag, so a child that was hidden on purpose comes back on. EnterC shows
// the root before Reset, which can then hide such children again.
void AbsBrumbleGameUIState::SetActiveAll(eng::SceneObject& object, bool active) {
  object.ForEachDescendant([active](eng::SceneObject& o) { o.SetActive(active); });
}

// The call is virtual, so a screen that overrides PushIn gets the same behaviour when it is
// returned to.
eng::Routine AbsBrumbleGameUIState::PopIn(qJ::IUIState* previous, const qJ::UIMessages& messages) {
  return PushIn(previous, messages);
}

eng::Routine AbsBrumbleGameUIState::PopOut(qJ::IUIState* next, const qJ::UIMessages& messages) {
  return PushOut(next, messages);
}

void AbsBrumbleGameUIState::OnShow(const qJ::UIMessages&) {
  // Leaves the bar as the screen underneath set it.
  if (IsDialog()) return;
  qJ::ITopBar* bar = eng::World::Current()->GetService<qJ::ITopBar>();
  if (!bar) return;
  if (hasTopBar)
    bar->Show();
  else
    bar->Close();
}

void AbsBrumbleGameUIState::OnClose() {
  qJ::BrumblePlatform::HideAds();
  qJ::BrumblePlatform::HideExitAds();
  qJ::BrumblePlatform::HideFeatureview();
}

eng::Component* AbsBrumbleGameUIState::InitButton(const std::string& path,
                                                  std::function<void()> callback, BtnType kind) {
  eng::SceneObject* root = GetPanel();
  eng::SceneObject* child = root ? root->FindChild(path) : nullptr;
  if (!child) return nullptr;
  if (auto* imageButton = child->GetComponent<eng::UIImageButton>())
    child->GetWorld().Destroy(imageButton);
  return qJ::SceneObjectHelper::AddButtonScript(*child, std::move(callback), kind);
}

// The answer is stored even when it is false, so a true from an earlier opening doesn't linger.
bool AbsBrumbleGameUIState::OnTutorial() {
  isTriggerTutor = SceneManager::Instance().IsPlayingScene() ? TriggerPlayingTutorial()
                                                             : TriggerMainUITutorial();
  return isTriggerTutor;
}

bool AbsBrumbleGameUIState::TriggerMainUITutorial() {
  auto* tutorials = eng::World::Current()->GetService<qJ::IScreenTutorials>();
  // Without the service the answer is simply that no tutorial started.
  return tutorials && tutorials->TriggerMainUITutor();
}

bool AbsBrumbleGameUIState::TriggerPlayingTutorial() {
  auto* tutorial = eng::World::Current()->GetService<qJ::IPlayingTutorial>();
  return tutorial && tutorial->TriggerTutor();
}

// The messages are taken by value because a coroutine can outlive the caller's reference; the copy
// lives in its frame.
eng::Routine AbsBrumbleGameUIState::EnterC(qJ::IUIState* previous, qJ::UIMessages messages,
                                           bool showRoot) {
  if (eng::SceneObject* root = GetPanel(); root && showRoot) SetActiveAll(*root, true);
  Reset(previous, messages);
  OnShow(messages);
  // The check runs after Reset and OnShow, so a tutorial step finds the widgets already filled.
  AfterTutorial(OnTutorial());
  co_yield nullptr;
}

// A missing root skips only the hiding; OnClose still runs.
eng::Routine AbsBrumbleGameUIState::LeaveC(bool hideRoot) {
  if (eng::SceneObject* root = GetPanel(); root && hideRoot) SetActiveAll(*root, false);
  OnClose();
  co_yield nullptr;
}

}  // namespace mv::ui
