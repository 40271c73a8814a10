/*
 * Turns an entity placed in the editor into its level file record. Export copies the settings and
 * pose, then converts the script, using StepRecord for outer and nested steps alike.
 */
#include "level/editor/LevelEntity.h"

#include "engine/core/SceneObject.h"
#include "level/file/LevelSubEvent.h"

namespace qJ {
namespace {

constexpr const char* kNestedSubEvent = "sub event can't contain sub event!";

JsonEvent StepRecord(const GxEvent& step) {
  JsonEvent record;
  record.eventType = step.eventType;
  // Without a target object the field stays unset, which differs from a target at the origin.
  if (const eng::SceneObject* target = step.moveTarget.Get())
    record.moveTarget =
        MVTransform{MvVector3(target->Position()), MvVector3(target->EulerAngles())};
  record.delaySeconds = step.delaySeconds;
  record.waitSignal = step.waitSignal;
  record.speedFactor = step.speedFactor;
  return record;
}

}  // namespace

std::optional<JsonLevelEntity> LevelEntity::Export(std::string* error) const {
  const eng::SceneObject& object = Owner();
  JsonLevelEntity record;
  record.type = entityType;
  record.targetMission = targetMission;
  record.attackTarget = attactTarget;
  record.eventLoop = eventLoop;
  record.score = score;
  record.hp = hp;
  record.attackDamage = attackDamage;
  record.hitRate = hitRate;
  record.log = log;
  record.speedFactor = speedFactor;
  record.spawnRotation = MvVector3(object.EulerAngles());
  record.spawnPosition = MvVector3(object.Position());
  record.spawnScale = MvVector3(object.LocalScale());
  for (const GxEvent& step : events) {
    // The reference stays valid because nothing else is appended to record.events before this pass
    // ends.
    JsonEvent& out = record.events.emplace_back(StepRecord(step));
    // A nested script is written only for a SubEvent step; one left on a step of another type is
    // dropped.
    if (step.eventType != GxEventType::SubEvent || !step.subEvent) continue;
    JsonSubEvent sub;
    sub.loopTime = step.subEvent->loopTime;
    sub.terminalSignal = step.subEvent->terminalSignal;
    for (const GxEvent& inner : step.subEvent->events) {
      // StepRecord copies no nested script, so a deeper one would vanish silently without this
      // check.
      if (inner.eventType == GxEventType::SubEvent) {
        if (error) *error = kNestedSubEvent;
        return std::nullopt;
      }
      sub.events.push_back(StepRecord(inner));
    }
    out.subEvent = std::move(sub);
  }
  return record;
}

}  // namespace qJ
