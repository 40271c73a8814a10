#pragma once
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "level/file/GxEventType.h"

namespace qJ {

struct LevelSubEvent;

// One step of an actor's script as the actors run it (made from a level file's step, or by the
// builder for the step every script starts with).
struct GxEvent {
  static constexpr const char* kBossLevelSignal = "BossLevel";  // sent when play starts

  GxEventType eventType = GxEventType::Walk;
  std::shared_ptr<LevelSubEvent> subEvent;   // the nested script of a SubEvent step
  eng::Handle<eng::SceneObject> moveTarget;  // where to move or turn to; none when empty
  double delaySeconds = 0.0;                 // game seconds
  std::string waitSignal;
  double speedFactor = 1.0;

  // Waits for "BossLevel": every script starts with it, so every actor starts with play.
  static GxEvent DefaultSignalBoss();
  // A Delay step of 0 s.
  static GxEvent DefaultDelay();
};

}  // namespace qJ
