#pragma once
#include <string>
#include <vector>

#include "level/file/GxEvent.h"

namespace qJ {

struct JsonSubEvent;

// The run-time nested script of a SubEvent step: a plain record the actors loop over.
struct LevelSubEvent {
  int loopTime = 1;            // passes
  std::string terminalSignal;  // a signal that ends the passes early; empty: none
  std::vector<GxEvent> events;

  // Takes the loop count and terminal signal of the file's record and converts each of its
  // steps, in order, into a new step list.
  void FillData(const JsonSubEvent& data);
};

}  // namespace qJ
