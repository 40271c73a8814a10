/*
 * Toggles switch themselves on when created, so choosing the first one here is what turns the rest
 * off in single-choice mode.
 */
#include "ui/ZeddoToggleGroup.h"

#include "engine/core/SceneObject.h"
#include "ui/ZeddoToggle.h"

namespace mv::ui {

void ZeddoToggleGroup::OnFirstFrame() {
  toggles.clear();
  for (ZeddoToggle* toggle : Owner().GetComponentsInChildren<ZeddoToggle>(true)) {
    toggle->SetGroup(this);
    toggles.emplace_back(toggle);
  }
  if (!toggles.empty()) Choose(toggles.front().Get());
}

// The others go off first, so a page shared with the chosen toggle ends up shown.
void ZeddoToggleGroup::Choose(ZeddoToggle* toggle) {
  if (!isMultipleChoose) {
    for (const eng::Handle<ZeddoToggle>& other : toggles)
      if (other && other.Get() != toggle) other->UnChoose();
  }
  current = toggle;
  if (toggle) toggle->Choose();
}

}  // namespace mv::ui
