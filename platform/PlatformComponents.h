#pragma once
#include <memory>

namespace eng {
class ComponentRegistry;
class World;
}  // namespace eng
namespace vq::SDK {
class IHostBridge;
}

namespace qJ {

// Registers the platform's components (the host message receiver), so scenes can place them.
void RegisterPlatformComponents(eng::ComponentRegistry& registry);

// Readies a world to talk to its host app: the components registered and the host installed
// with its message pump and the synchronised clock. Without a host the off-phone one stands in,
// with every operation on its fixed fallback.
void InstallPlatform(eng::World& world, std::shared_ptr<vq::SDK::IHostBridge> host = nullptr);

}  // namespace qJ
