/*
 * OnCreate ties the widget's events to ButtonClick and ButtonPressed. Both consult the world's
 * shared ClickDebounce, so the switch set by SetEnable covers all these widgets at once.
 */
#include "ui/ZeddoClick.h"

#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/ui/UIEventListener.h"
#include "framework/ui/UIActionHandler.h"
#include "ui/ClickDebounce.h"

namespace mv::ui {

bool ZeddoClick::IsEnable() { return ClickDebounce::Of(*eng::World::Current()).isEnable; }

void ZeddoClick::SetEnable(bool enable) {
  ClickDebounce::Of(*eng::World::Current()).isEnable = enable;
}

void ZeddoClick::OnCreate() {
  eng::UIEventListener& events = eng::UIEventListener::Get(Owner());
  // The callbacks hold a handle instead of a bare pointer, so an event that arrives after this
  // component is gone does nothing.
  const eng::Handle<ZeddoClick> self(this);
  events.onClick.Add([self](eng::SceneObject& button) {
    if (self) self->ButtonClick(button);
  });
  events.onPress.Add([self](eng::SceneObject& button, bool pressed) {
    if (self) self->ButtonPressed(button, pressed);
  });
}

void ZeddoClick::ButtonClick(eng::SceneObject&) {
  eng::World& world = GetWorld();
  if (!ClickDebounce::Of(world).Accept(world.GetTime().RealtimeSinceStartup())) return;
  const eng::Handle<ZeddoClick> self(this);
  DoAction();
  if (self) onClick.Invoke(Owner(), obj);  // an action may have closed the widget's screen
}

// Checks the switch but not the click interval, so a press can reach the hub even when its click
// is dropped as too early.
void ZeddoClick::ButtonPressed(eng::SceneObject& button, bool pressed) {
  if (ClickDebounce::Of(GetWorld()).isEnable)
    qJ::UIActionHandler::Instance().HandlePressed(button, pressed);
}

}  // namespace mv::ui
