/*
 * Turns the parsed record of a nested script into its run-time form, building the new step list
 * aside before it replaces the old one.
 */
#include "level/file/LevelSubEvent.h"

#include "level/file/JsonEvent.h"
#include "level/file/JsonSubEvent.h"

namespace qJ {

void LevelSubEvent::FillData(const JsonSubEvent& data) {
  loopTime = data.loopTime;
  terminalSignal = data.terminalSignal;
  std::vector<GxEvent> converted;
  converted.reserve(data.events.size());
  for (const JsonEvent& step : data.events) converted.push_back(step.ToGxEvent());
  events = std::move(converted);
}

}  // namespace qJ
