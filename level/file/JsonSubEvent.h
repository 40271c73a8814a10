#pragma once
#include <string>
#include <vector>

namespace qJ {

struct JsonEvent;

// A level file's nested script: the steps of a SubEvent step, run `loopTime` times or until the
// terminal signal arrives. It holds no SubEvent step of its own.
struct JsonSubEvent {
  int loopTime = 1;            // passes of the nested script
  std::string terminalSignal;  // a signal that ends the passes early; empty: none
  std::vector<JsonEvent> events;

  template <class S>
  static void Describe(S& s) {
    s.Field("loopTime", &JsonSubEvent::loopTime)
        .Field("terminalSignal", &JsonSubEvent::terminalSignal);
    s.Field("events", &JsonSubEvent::events);
  }
};

}  // namespace qJ
