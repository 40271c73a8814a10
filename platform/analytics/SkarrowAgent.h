#pragma once
#include <functional>
#include <string>

#include "framework/singleton/Singleton.h"
#include "platform/analytics/AnalyticsEvent.h"

namespace qJ {

// The analytics client: hands each event to the host's "logEvent", but only on the phone and
// while the analytics switch is on. The switch starts off and the game never turns it on, so
// events are built and dropped here unless a build or a debug setting switches it.
class SkarrowAgent : public Singleton<SkarrowAgent> {
 public:
  bool enabled = false;  // the analytics switch, for the whole run

  // --- hooks ---
  std::function<void(const AnalyticsEvent&)> onEvent;  // sees every event handed in, sent or not

  // "logEvent"(eventId)
  void logEvent(const std::string& eventId);
  // "logEvent"(eventId, map of the pairs whose key and value are both non-empty)
  void logEvent(const std::string& eventId, const vq::SDK::HostStringMap& parameters);

 private:
  void Deliver(const AnalyticsEvent& event);
};

}  // namespace qJ
