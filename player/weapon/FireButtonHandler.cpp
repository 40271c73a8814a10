#include "player/weapon/FireButtonHandler.h"

#include "player/hands/HandAnimationController.h"

namespace qJ {

HandAnimationController* FireButtonHandler::handController() const { return HandAnimationController::Instance(); }
void FireButtonHandler::PressDown() {}
void FireButtonHandler::PressUp(bool) {}
void FireButtonHandler::Firing() {}
void FireButtonHandler::StopFire(bool) {}
void FireButtonHandler::Reload() {}
void FireButtonHandler::ReloadFinished(bool) {}
void FireButtonHandler::PullGrenade() {}
void FireButtonHandler::DoThrowGrenade() {}
void FireButtonHandler::TriggerAim() {}
void FireButtonHandler::OnCreate() { SingletonBehaviour::OnCreate(); }
void FireButtonHandler::OnFirstFrame() { InvokeUpdateAmmo(); }
void FireButtonHandler::OnFrame() {}
eng::Routine FireButtonHandler::IdleC() { co_return; }
eng::Routine FireButtonHandler::ReloadEndC() { co_return; }

}  // namespace qJ
