#pragma once
#include <optional>
#include <string>

#include "platform/host/HostCall.h"

namespace qJ {

// One analytics event as the game builds it: a name and, for most events, string parameters in
// the order they were put (empty values included; the client leaves those out).
struct AnalyticsEvent {
  std::string eventId;
  std::optional<vq::SDK::HostStringMap> parameters;  // none: an event without parameters

  bool operator==(const AnalyticsEvent&) const = default;
};

}  // namespace qJ
