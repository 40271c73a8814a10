#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/bridge/SyncServerClock.h"
#include "platform/host/IHostBridge.h"

namespace eng {
class World;
}

namespace qJ {

class IPlatformModel;
class VantorHandler;

// One run's connection to the host app, kept as a world service: the installed host, the queue
// that brings its messages to the main thread, the synchronised clock and the facade's pacing
// state. A world without one gets the off-phone host on first use.
class PlatformSession {
 public:
  // Finds (or makes on demand) the scene object's handler that takes its messages.
  using Resolver = std::function<VantorHandler*()>;

  // --- interstitial pacing, for the whole run ---
  int showAdCount = 0;                 // interstitial requests the host took this run
  double lastAdTimeStamp = -100000.0;  // real seconds since start-up of the last request or interval restart

  // --- debug switches ---
  bool instantPurchaseOffAndroid = false;  // off the phone, a purchase is granted without any payment

  PlatformSession(eng::World& world, std::shared_ptr<vq::SDK::IHostBridge> host);

  // --- installing ---
  // Makes `host` the world's host app: installs the session (with the clock as the world's
  // ISyncClock and the input-phase message pump), or swaps the host of the one installed.
  static PlatformSession& Install(eng::World& world, std::shared_ptr<vq::SDK::IHostBridge> host);
  // The installed session, or one with the off-phone host installed now.
  static PlatformSession& Of(eng::World& world);
  // The current world's session; none without a current world.
  static PlatformSession* Current();

  // --- the host ---
  bool IsAndroid() const noexcept;
  // Calls the host on the phone only; every failure (off the phone, an error reply, an exception,
  // an answer of the wrong kind) comes back as a failed reply.
  vq::SDK::HostReply Call(const vq::SDK::HostCall& call, vq::SDK::HostResultKind result) noexcept;
  vq::SDK::DeviceFacts Device() const noexcept;
  vq::SDK::IHostBridge& Host() const { return *host_; }

  // --- messages ---
  void Route(std::string objectName, Resolver resolver);
  // Queues a message as if the host had sent it.
  void Post(vq::SDK::HostMessage message);
  // The input-phase pump: hands every message queued before this frame to its receiver.
  void DeliverMessages();

  // --- parts ---
  SyncServerClock& Clock() { return clock_; }
  eng::World& GetWorld() const { return world_; }
  // The saved model's side of the bridge, when the controller has installed it.
  IPlatformModel* Model() const;

 private:
  eng::World& world_;
  std::shared_ptr<vq::SDK::IHostBridge> host_;
  std::shared_ptr<vq::SDK::HostMessageQueue> messages_ = std::make_shared<vq::SDK::HostMessageQueue>();
  std::map<std::string, Resolver, std::less<>> routes_;
  SyncServerClock clock_{*this};
};

}  // namespace qJ
