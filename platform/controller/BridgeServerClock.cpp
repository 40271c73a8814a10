/*
 * Forwards both questions to the session's clock, looking the session up on each call and so
 * installing one when needed.
 */
#include "platform/controller/BridgeServerClock.h"

#include "platform/bridge/PlatformSession.h"

namespace Database {

bool BridgeServerClock::IsSynchronised() { return qJ::PlatformSession::Of(world_).Clock().IsSynServerTime(); }

std::int64_t BridgeServerClock::UtcSeconds() { return qJ::PlatformSession::Of(world_).Clock().GetSynServerTimeSec(); }

}  // namespace Database
