#include "player/weapon/FireButtonListener.h"

#include "engine/ui/UIEventListener.h"
#include "player/weapon/FireButtonHandler.h"

namespace qJ {

bool FireButtonListener::isDragging = false;

void FireButtonListener::OnPressDownBtnFire(eng::SceneObject&, bool) {}
void FireButtonListener::OnButtonFireDrag(eng::SceneObject&, eng::Vector2) {}
void FireButtonListener::StopFire(bool) {}
void FireButtonListener::AimZoomValueChange(float) {}
void FireButtonListener::OnCreate() { SingletonBehaviour::OnCreate(); }
void FireButtonListener::OnFirstFrame() {}
void FireButtonListener::OnFrame() {}

}  // namespace qJ
