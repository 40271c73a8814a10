#pragma once
#include <optional>
#include <string>

#include "level/file/GxEventType.h"
#include "level/file/JsonSubEvent.h"
#include "level/file/MVTransform.h"

namespace qJ {

struct GxEvent;

// One step of an actor's script as the level file stores it.
struct JsonEvent {
  GxEventType eventType = GxEventType::Walk;
  std::optional<JsonSubEvent> subEvent;   // the nested script of a SubEvent step
  std::optional<MVTransform> moveTarget;  // where to move or turn to
  double delaySeconds = 0.0;              // the wait of a Delay step, game seconds
  std::string waitSignal;                 // the signal a WaitSignal step waits for
  double speedFactor = 0.0;               // the step's speed factor; absent gives 0

  // The run-time step: the move target becomes a temporary scene object at that pose, the
  // file's speed factor replaces the run-time default of 1, and a SubEvent step gets its nested
  // script converted step by step (an empty one when the file gives none).
  GxEvent ToGxEvent() const;

  template <class S>
  static void Describe(S& s) {
    s.Field("eventType", &JsonEvent::eventType).Field("subEvent", &JsonEvent::subEvent);
    s.Field("moveTarget", &JsonEvent::moveTarget).Field("delaySeconds", &JsonEvent::delaySeconds);
    s.Field("waitSignal", &JsonEvent::waitSignal).Field("speedFactor", &JsonEvent::speedFactor);
  }
};

}  // namespace qJ
