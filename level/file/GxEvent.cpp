/*
 * Both preset steps start from a default GxEvent, so their move target and nested script stay
 * empty.
 */
#include "level/file/GxEvent.h"

namespace qJ {

GxEvent GxEvent::DefaultSignalBoss() {
  GxEvent e;
  e.eventType = GxEventType::WaitSignal;
  e.waitSignal = kBossLevelSignal;
  e.speedFactor = 1.0;
  return e;
}

GxEvent GxEvent::DefaultDelay() {
  GxEvent e;
  e.eventType = GxEventType::Delay;
  e.delaySeconds = 0.0;
  return e;
}

}  // namespace qJ
