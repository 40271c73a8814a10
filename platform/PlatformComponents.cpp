/*
 * Sets up the platform side of a world: component registration goes first, then the session is
 * installed and takes over the caller's share of the host pointer.
 */
#include "platform/PlatformComponents.h"

#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "platform/bridge/PlatformSession.h"
#include "platform/messages/VantorHandler.h"

namespace qJ {

void RegisterPlatformComponents(eng::ComponentRegistry& registry) { registry.Register<VantorHandler>(); }

void InstallPlatform(eng::World& world, std::shared_ptr<vq::SDK::IHostBridge> host) {
  RegisterPlatformComponents(world.Registry());
  PlatformSession::Install(world, std::move(host));
}

}  // namespace qJ
