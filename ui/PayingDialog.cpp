/*
 * Gives paying dialogs a purchase latch and page access that tolerates missing parts: lookups
 * start at the panel root and yield null when the root or the child is absent, and the setters
 * skip null targets.
 */
#include "ui/PayingDialog.h"

#include "engine/core/World.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "framework/scene/SceneManager.h"
#include "ui/MainUIManager.h"

namespace mv::ui {

void PayingDialog::Last() {
  eng::SceneObject* root = GetPanel();
  if (!root || !root->ActiveSelf()) return;
  qJ::MainUIManager::OfLoadedScene().Last();
}

bool PayingDialog::TakeThePurchase() {
  // The latch is set before the caller pays, so a second tap finds it taken; only OnShow clears
  // it.
  if (purchaseTaken_) return false;
  purchaseTaken_ = true;
  return true;
}

void PayingDialog::OnShow(const qJ::UIMessages& messages) {
  AbsDialogState::OnShow(messages);
  purchaseTaken_ = false;
}

eng::SceneObject* PayingDialog::At(const std::string& path) {
  eng::SceneObject* root = GetPanel();
  return root ? root->FindChild(path) : nullptr;
}

eng::Handle<eng::UILabel> PayingDialog::LabelAt(const std::string& path) {
  eng::SceneObject* child = At(path);
  return child ? child->GetComponent<eng::UILabel>() : nullptr;
}

void PayingDialog::SwallowTouches(const std::string& path) {
  eng::SceneObject* back = At(path);
  // An existing collider is left as it is. A new one copies the widget's size, so a 200 by 100
  // widget gets a 200 by 100 box; without a widget it keeps its default size.
  if (!back || back->GetComponent<eng::UIBoxCollider>()) return;
  eng::UIBoxCollider& box = back->AddComponent<eng::UIBoxCollider>();
  if (auto* widget = back->GetComponent<eng::UIWidget>())
    box.size = {static_cast<float>(widget->Width()), static_cast<float>(widget->Height()), 0.0f};
}

void PayingDialog::PauseInLevel() {
  if (!SceneManager::Instance().IsPlayingScene()) return;
  if (eng::World* world = eng::World::Current()) world->GetTime().SetTimeScale(0.0f);
}

void PayingDialog::SetText(const eng::Handle<eng::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void PayingDialog::SetActive(eng::SceneObject* object, bool active) {
  if (object) SetActiveAll(*object, active);
}

}  // namespace mv::ui
