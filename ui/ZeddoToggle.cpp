/*
 * Clicks on the child buttons arrive at ButtonClick, which tells them apart by name and calls
 * Choose or UnChoose. Those two set only the page and the buttons and never call the group, so the
 * group can call them without a loop.
 */
#include "ui/ZeddoToggle.h"

#include "engine/ui/UIButton.h"
#include "ui/AbsBrumbleGameUIState.h"
#include "ui/ZeddoToggleGroup.h"

namespace mv::ui {
namespace {

bool NameHas(const eng::SceneObject& object, std::string_view part) {
  return object.Name().find(part) != std::string::npos;
}

}  // namespace

void ZeddoToggle::OnCreate() {
  const eng::Handle<ZeddoToggle> self(this);
  for (eng::UIButton* button : Owner().GetComponentsInChildren<eng::UIButton>(true)) {
    eng::SceneObject& object = button->Owner();
    const eng::Handle<eng::SceneObject> clicked(&object);
    button->onClick.Add([self, clicked] {
      if (self && clicked) self->ButtonClick(*clicked);
    });
    // Matching is case-sensitive, and when several buttons match, the last one visited is kept.
    if (NameHas(object, "on")) on = &object;
    if (NameHas(object, "off")) off = &object;
  }
  // Has to follow the loop, because Choose acts on the handles found there.
  Choose();
}

void ZeddoToggle::Choose() {
  if (page) AbsBrumbleGameUIState::SetActiveAll(*page, true);
  if (on) on->SetActive(true);
  if (off) off->SetActive(false);
}

void ZeddoToggle::UnChoose() {
  if (page) AbsBrumbleGameUIState::SetActiveAll(*page, false);
  if (on) on->SetActive(false);
  if (off) off->SetActive(true);
}

void ZeddoToggle::ButtonClick(eng::SceneObject& button) {
  if (isShow) return;
  if (NameHas(button, "on")) {
    UnChoose();
    return;
  }
  if (!NameHas(button, "off")) return;
  Choose();
  // The group calls Choose on this toggle again, which only repeats the same settings.
  if (group) group->Choose(this);
}

}  // namespace mv::ui
