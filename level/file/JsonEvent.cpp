#include "level/file/JsonEvent.h"

#include <memory>

#include "framework/helpers/SceneObjectHelper.h"
#include "level/file/GxEvent.h"
#include "level/file/LevelSubEvent.h"

namespace qJ {

GxEvent JsonEvent::ToGxEvent() const {
  GxEvent e;
  if (moveTarget) {
    eng::SceneObject& target = SceneObjectHelper::CreateTempEmptyObject("MoveTarget");
    target.SetPosition(moveTarget->position.ToVector3());
    target.SetEulerAngles(moveTarget->rotation.ToVector3());
    e.moveTarget = eng::Handle<eng::SceneObject>(&target);
  }
  e.eventType = eventType;
  e.delaySeconds = delaySeconds;
  e.waitSignal = waitSignal;
  e.speedFactor = speedFactor;
  // A SubEvent step always carries a nested script, so the actors need no null test: one the
  // file left out runs once and holds nothing.
  if (eventType == GxEventType::SubEvent) {
    e.subEvent = std::make_shared<LevelSubEvent>();
    if (subEvent) e.subEvent->FillData(*subEvent);
  }
  return e;
}

}  // namespace qJ
