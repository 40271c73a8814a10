/*
 * Floats a "+50" or "-30" label beside a currency counter when its value changes. Init finds the
 * three counters and hides them, Change sets the text and direction, and Tween shows the object
 * and runs the movement. When the movement ends, the top bar is refreshed and the object is hidden
 * again.
 */
#include "ui/UIEffectManager.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "ui/AbsBrumbleGameUIState.h"
#include "ui/TweenAnchor.h"
#include "ui/WinTopBar.h"

namespace mv::ui {
namespace {

void RefreshTopBar() {
  if (WinTopBar* bar = WinTopBar::Instance()) bar->Refresh();
}

}  // namespace

void UIEffectManager::Init() {
  const struct {
    const char* name;
    eng::Handle<eng::UIAnchor>* anchor;
    eng::Handle<eng::UILabel>* label;
  } counters[] = {{"buck", &anchorBuck, &lbBuckNum},
                  {"gold", &anchorGold, &lbGoldNum},
                  {"energy", &anchorEnergy, &lbEnergyNum}};
  // A counter or label that is not found leaves a null handle, which Change then skips.
  for (const auto& c : counters) {
    eng::SceneObject* object = Owner().FindChild(c.name);
    *c.anchor = object ? object->GetComponent<eng::UIAnchor>() : nullptr;
    eng::SceneObject* label = object ? object->FindChild("lb_num") : nullptr;
    *c.label = label ? label->GetComponent<eng::UILabel>() : nullptr;
    if (object) AbsBrumbleGameUIState::SetActiveAll(*object, false);
  }
}

void UIEffectManager::Change(eng::Handle<eng::UIAnchor>& anchor, eng::Handle<eng::UILabel>& label,
                             int num) {
  // A change of zero shows nothing. A gain of 50 reads "+50" and moves from kLowY to kHighY; a
  // loss of 30 gets its minus sign from the number itself and moves the other way.
  if (num == 0) return;
  if (label)
    label->SetText((num > 0 ? std::string("+") : std::string()).append(std::to_string(num)));
  if (!anchor) return;
  if (num < 0)
    Tween(*anchor, kHighY, kLowY);
  else
    Tween(*anchor, kLowY, kHighY);
}

void UIEffectManager::Tween(eng::UIAnchor& anchor, float fromY, float toY) {
  // The anchor has to keep applying its offset, or the tweened values would not move the object.
  anchor.runOnlyOnce = false;
  eng::SceneObject& object = anchor.Owner();
  TweenAnchor& tween = object.GetOrAddComponent<TweenAnchor>();
  tween.anchor = &anchor;
  const float x = anchor.relativeOffset.x;
  tween.from = {x, fromY};
  tween.to = {x, toY};
  tween.SetEnabled(true);
  tween.SetTweenFactor(0.0f);
  tween.ResetToBeginning();
  tween.style = eng::UITweener::Style::Once;
  tween.duration = kFloatSeconds;
  // The tween component is reused, so without this clearing each change would add one more finish
  // callback.
  tween.onFinished.Clear();
  // The object may be gone when the tween ends, so the callback holds a handle.
  eng::Handle<eng::SceneObject> floated = &object;
  tween.onFinished.Add([floated] {
    RefreshTopBar();
    if (floated) AbsBrumbleGameUIState::SetActiveAll(*floated.Get(), false);
  });
  tween.PlayForward();
  AbsBrumbleGameUIState::SetActiveAll(object, true);
}

void UIEffectManager::OnApplicationFocus(bool) {
  // Gaining and losing focus are treated alike: any label still floating is hidden, and the bar is
  // refreshed at once without waiting for a tween to finish.
  for (eng::Handle<eng::UIAnchor>* anchor : {&anchorBuck, &anchorGold, &anchorEnergy})
    if (*anchor) AbsBrumbleGameUIState::SetActiveAll((*anchor)->Owner(), false);
  RefreshTopBar();
}

}  // namespace mv::ui
