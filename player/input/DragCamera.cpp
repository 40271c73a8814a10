/*
 * Turns presses and drags on the background into calls on the player's motor. OnFirstFrame hooks
 * the listener, and the handlers fetch the motor when needed, so input that comes before the
 * player exists is ignored.
 */
#include "player/input/DragCamera.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIEventListener.h"
#include "framework/debug/GlobalReference.h"
#include "player/hooks/IWeaponHooks.h"
#include "player/motor/PlayerMotor.h"

namespace qJ {

void DragCamera::OnFirstFrame() {
  // Captured in place of `this`, so a callback that comes after this component is gone finds an
  // empty handle and does nothing.
  eng::Handle<DragCamera> self(this);
  eng::UIEventListener& listener = eng::UIEventListener::Get(Owner());
  listener.onPress.Add([self](eng::SceneObject& o, bool pressed) {
    if (self) self->OnPressBackground(o, pressed);
  });
  listener.onDrag.Add([self](eng::SceneObject& o, eng::Vector2 delta) {
    if (self) self->OnDragBackground(o, delta);
  });
}

PlayerMotor* DragCamera::GetMotor() {
  if (motor) return motor.Get();
  const GlobalReference* refs = GlobalReference::Instance();
  // Tried again on each call until a motor is found, then kept.
  if (refs && refs->player) motor = eng::Handle<PlayerMotor>(refs->player->GetComponent<PlayerMotor>());
  return motor.Get();
}

void DragCamera::OnPressBackground(eng::SceneObject&, bool pressed) {
  PlayerMotor* m = GetMotor();
  if (!m) return;
  if (pressed) m->OnPressDown();
  else m->OnPressUp();
}

void DragCamera::OnDragBackground(eng::SceneObject&, eng::Vector2 delta) {
  PlayerMotor* m = GetMotor();
  const IWeaponHooks* weapons = IWeaponHooks::Of(GetWorld());
  // A world without weapon hooks blocks no drags.
  if (!m || (weapons && weapons->IsFireButtonDragging())) return;
  m->Rotate(delta);
}

}  // namespace qJ
