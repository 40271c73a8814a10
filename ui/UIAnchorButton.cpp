/*
 * Shifts an anchor while a watched object is pressed and puts it back on release; both positions
 * are worked out once, on the first frame.
 */
#include "ui/UIAnchorButton.h"

#include "engine/ui/UIEventListener.h"

namespace mv::ui {

void UIAnchorButton::OnFirstFrame() {
  if (!targetGo) targetGo = &Owner();
  if (!targetAnchor) targetAnchor = Owner().GetComponent<eng::UIAnchor>();
  if (!targetAnchor) return;
  normalAnchor = targetAnchor->relativeOffset;
  pressedAnchor = normalAnchor + offset;
  // The callback may outlive this component, so it holds a handle and checks it.
  eng::Handle<UIAnchorButton> self = this;
  eng::UIEventListener::Get(*targetGo).onPress.Add([self](eng::SceneObject&, bool pressed) {
    if (!self || !self->targetAnchor) return;
    self->targetAnchor->relativeOffset = pressed ? self->pressedAnchor : self->normalAnchor;
    self->targetAnchor->Apply();
  });
}

}  // namespace mv::ui
