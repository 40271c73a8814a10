/*
 * Funnels both logEvent forms into Deliver, which shows the event to the onEvent hook first and
 * then calls the host only if the switch is on and the session runs on Android.
 */
#include "platform/analytics/SkarrowAgent.h"

#include <algorithm>
#include <iterator>

#include "framework/debug/MLogger.h"
#include "platform/bridge/PlatformSession.h"

namespace qJ {

void SkarrowAgent::logEvent(const std::string& eventId) { Deliver({eventId, std::nullopt}); }

void SkarrowAgent::logEvent(const std::string& eventId, const vq::SDK::HostStringMap& parameters) {
  Deliver({eventId, parameters});
}

void SkarrowAgent::Deliver(const AnalyticsEvent& event) {
  if (onEvent) onEvent(event);
  if (!enabled) return;
  PlatformSession* session = PlatformSession::Current();
  if (!session || !session->IsAndroid()) return;
  vq::SDK::HostCall call{"logEvent", {event.eventId}};
  if (event.parameters) {
    vq::SDK::HostStringMap sent;
    // Filters a copy, so the hook has seen the full event: level "5" with an empty type sends only
    // level. If nothing is left, the empty map is still passed as the second argument.
    std::copy_if(event.parameters->begin(), event.parameters->end(), std::back_inserter(sent),
                 [](const auto& pair) { return !pair.first.empty() && !pair.second.empty(); });
    call.args.emplace_back(std::move(sent));
  }
  const vq::SDK::HostReply reply = session->Call(call, vq::SDK::HostResultKind::None);
  if (!reply.ok) Devs::MLogger::E(reply.error);
}

}  // namespace qJ
