/*
 * Turns presses and drags on the fire button, and the F and R keys, into calls on
 * FireButtonHandler and PlayerMotor. Press events only set isPressed; OnFrame compares it with
 * pressing, sends PressDown each frame while the button is held, and PressUp once after the
 * release. Clearing isPressed from elsewhere therefore ends a burst on the next frame, while
 * StopFire ends it at once.
 */
#include "player/weapon/FireButtonListener.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UIEventListener.h"
#include "player/motor/PlayerMotor.h"
#include "player/weapon/FireButtonHandler.h"
#include "player/weapon/PlayerDecor.h"

namespace qJ {
namespace {

bool IsSwitching() {
  const PlayerDecor* decor = PlayerDecor::Instance();
  return decor && decor->IsSwitching();
}

bool IsPistol() {
  const PlayerDecor* decor = PlayerDecor::Instance();
  return decor && decor->IsPistol();
}

}  // namespace

bool FireButtonListener::isDragging = false;

void FireButtonListener::OnCreate() {
  SingletonBehaviour::OnCreate();
  eng::UIEventListener& events = eng::UIEventListener::Get(Owner());
  bgl = eng::Handle<eng::UIEventListener>(&events);
  const eng::Handle<FireButtonListener> self(this);
  events.onPress.Add([self](eng::SceneObject& go, bool pressed) {
    if (self) self->OnPressDownBtnFire(go, pressed);
  });
  fireButtonHandler = eng::Handle<FireButtonHandler>(Owner().GetComponent<FireButtonHandler>());
}

void FireButtonListener::OnFirstFrame() {
  if (!bgl) return;
  const eng::Handle<FireButtonListener> self(this);
  bgl->onDrag.Set([self](eng::SceneObject& go, eng::Vector2 delta) {
    if (self) self->OnButtonFireDrag(go, delta);
  });
}

bool FireButtonListener::IsPaused() const { return GetWorld().GetTime().TimeScale() <= 0.0f; }

void FireButtonListener::OnPressDownBtnFire(eng::SceneObject& /*go*/, bool pressed) {
  // The release is handled before the pause test, so letting go in a paused game still clears the
  // press.
  if (!pressed) {
    isPressed = false;
    if (PlayerMotor* motor = PlayerMotor::Instance()) motor->OnPressUp();
    return;
  }
  if (IsPaused()) return;  // no firing in a paused game
  isShooted = false;
  isPressed =
      true;  // during a weapon switch it waits, and fires once the switch ends if still held
}

void FireButtonListener::OnButtonFireDrag(eng::SceneObject& /*go*/, eng::Vector2 delta) {
  PlayerMotor* motor = PlayerMotor::Instance();
  if (!motor) return;
  // Static and true only while Rotate runs, so code called from it can tell that the turn comes
  // from the fire button.
  isDragging = true;
  motor->Rotate(delta);
  isDragging = false;
}

void FireButtonListener::OnFrame() {
  if (!PlayerDecor::Instance()) return;
  FireButtonHandler* handler = fireButtonHandler.Get();
  const bool paused = IsPaused();
  if (const eng::Input* input = eng::Input::Of(GetWorld())) {
    if (!paused && input->GetKeyDown(eng::KeyCode::F)) isPressed = true;
    if (input->GetKeyUp(eng::KeyCode::F)) isPressed = false;
    if (!paused && input->GetKeyDown(eng::KeyCode::R)) {
      // Sends this frame to the release branch below if a burst was running. Reload comes first,
      // so once it has set isReload, StopFire starts no idle.
      isPressed = false;
      if (handler && !handler->isReload) handler->Reload();
    }
  }
  if (isPressed) {
    // pressing keeps its value too, so a burst interrupted by a pause gets no PressUp while the
    // button stays held.
    if (paused || IsSwitching() || !handler) return;  // the press stays pending
    pressing = true;
    handler->PressDown();
  } else if (pressing) {
    pressing = false;
    // A pistol passes false, so its release ends the shot without starting the idle routine.
    if (handler) handler->PressUp(!IsPistol());
  }
}

void FireButtonListener::StopFire(bool /*smoke*/) {
  isPressed = false;
  // Without pressing there is no burst to end; clearing it below keeps OnFrame from sending a
  // second PressUp.
  if (!pressing) return;
  pressing = false;
  if (FireButtonHandler* handler = fireButtonHandler.Get()) handler->PressUp(!IsPistol());
}

void FireButtonListener::AimZoomValueChange(float value) {
  if (FireButtonHandler* handler = fireButtonHandler.Get()) handler->OnAimZoomChange(value);
}

}  // namespace qJ
