/*
 * Moves, blinks and hides one HUD control through its parent object. Creation looks up the
 * parent's anchor and stretch and saves the anchor's starting offset; after that OnDrag, SetAnchor
 * and Reset all write the same relativeOffset. Blink, StopBlink, Hide and Show fetch the parent
 * afresh and work on what lies below it. Where the parent or the anchor is missing, these calls do
 * nothing.
 */
#include "ui/HudWidget.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UISprite.h"
#include "ui/TweenHelper.h"
#include "ui/UIStretch.h"

namespace mv::ui {

void HudWidget::OnCreate() {
  if (eng::SceneObject* parent = ParentObject()) {
    parentAnchor = eng::Handle<eng::UIAnchor>(parent->GetComponent<eng::UIAnchor>());
    parentStretch = eng::Handle<UIStretch>(parent->GetComponent<UIStretch>());
  }
  if (parentAnchor) originParentAnchor = parentAnchor->relativeOffset;
  // The listener holds a handle, not a bare pointer, so a drag that arrives after this component
  // is gone is dropped.
  const eng::Handle<HudWidget> self(this);
  eng::UIEventListener::Get(Owner()).onDrag.Add([self](eng::SceneObject&, eng::Vector2 delta) {
    if (self) self->OnDrag(delta);
  });
}

std::vector<eng::Handle<HudWidget>> HudWidget::CollectUnder(eng::SceneObject& root) {
  std::vector<eng::Handle<HudWidget>> widgets;
  for (HudWidget* widget : root.GetComponentsInChildren<HudWidget>(true))
    widgets.emplace_back(widget);
  return widgets;
}

void HudWidget::RequireParentLayout(eng::PageContract& contract, const std::string& path) {
  // Cuts the last part off: "Hud/Fire/Drag" gives "Hud/Fire". A path without a slash stays whole,
  // so pass one that includes the parent.
  const std::string parent = path.substr(0, path.rfind('/'));
  contract.Require<eng::UIAnchor>(parent).Require<UIStretch>(parent);
}

eng::SceneObject* HudWidget::ParentObject() const { return Owner().Parent(); }

eng::Vector2 HudWidget::ScreenSize() const {
  const eng::ScreenInfo& screen = GetWorld().Screen();
  return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

eng::Vector2 HudWidget::CurrentAnchorOffset() const {
  return parentAnchor ? parentAnchor->relativeOffset : eng::Vector2{};
}

void HudWidget::SetAnchor(eng::Vector2 offset) {
  if (!parentAnchor) return;
  parentAnchor->relativeOffset = offset;
  parentAnchor->Apply();
}

void HudWidget::Reset() {
  if (parentAnchor) parentAnchor->relativeOffset = originParentAnchor;
}

void HudWidget::OnDrag(eng::Vector2 pixels) {
  if (!enableDrag || !parentAnchor) return;
  // Dividing by the screen size turns pixels into fractions: 96 pixels on a screen 1920 wide add
  // 0.05 to x.
  const eng::Vector2 screen = ScreenSize();
  // No bound: a control may be dragged past the screen's edge, as the stored layout allows.
  parentAnchor->relativeOffset += eng::Vector2{pixels.x / screen.x, pixels.y / screen.y};
  parentAnchor->Apply();
}

void HudWidget::Blink() {
  eng::SceneObject* parent = ParentObject();
  if (!parent) return;
  for (eng::UISprite* sprite : parent->GetComponentsInChildren<eng::UISprite>()) {
    TweenHelper::AddColorPulse(sprite->Owner(), kBlinkFrom, kBlinkTo, kBlinkSeconds);
  }
}

void HudWidget::StopBlink() {
  eng::SceneObject* parent = ParentObject();
  if (!parent) return;
  for (eng::UISprite* sprite : parent->GetComponentsInChildren<eng::UISprite>()) {
    if (eng::TweenColor* tween = sprite->Owner().GetComponent<eng::TweenColor>()) {
      // Switched off first, so that the tween cannot overwrite kRestColor if its removal takes
      // effect later.
      tween->SetEnabled(false);
      GetWorld().Destroy(tween);
    }
    sprite->color = kRestColor;
  }
}

void HudWidget::Hide() {
  if (eng::SceneObject* parent = ParentObject())
    parent->ForEachDescendant([](eng::SceneObject& o) { o.SetActive(false); });
}

void HudWidget::Show() {
  if (eng::SceneObject* parent = ParentObject())
    parent->ForEachDescendant([](eng::SceneObject& o) { o.SetActive(true); });
}

// Routines do not run on an inactive object, so call this while the control is shown.
void HudWidget::DisableRunOnlyOnce() { StartRoutine(DisableRunOnlyOnceC()); }

eng::Routine HudWidget::DisableRunOnlyOnceC() {
  co_yield eng::WaitForSeconds{kRunOnceDelay};
  if (parentAnchor) {
    parentAnchor->runOnlyOnce = true;
    parentAnchor->Apply();
  }
}

}  // namespace mv::ui
