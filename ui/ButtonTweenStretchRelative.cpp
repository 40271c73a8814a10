/*
 * Replays one tween in either direction: creation saves its ends, the first frame hooks the press
 * event, and each press or release sets the ends and restarts it.
 */
#include "ui/ButtonTweenStretchRelative.h"

#include "engine/ui/UIEventListener.h"

namespace mv::ui {

void ButtonTweenStretchRelative::OnCreate() {
  tween = Owner().GetComponent<TweenStretchRelative>();
  if (!tween) return;
  from = tween->from;
  to = tween->to;
}

void ButtonTweenStretchRelative::OnFirstFrame() {
  eng::Handle<ButtonTweenStretchRelative> self = this;
  eng::UIEventListener::Get(Owner()).onPress.Add([self](eng::SceneObject&, bool pressed) {
    if (self) self->OnPress(pressed);
  });
}

void ButtonTweenStretchRelative::OnPress(bool pressed) {
  if (!Enabled() || !tween) return;
  // Set from the saved ends, so repeated events cannot swap them twice.
  tween->from = pressed ? from : to;
  tween->to = pressed ? to : from;
  tween->ResetToBeginning();
  tween->SetEnabled(true);
}

}  // namespace mv::ui
