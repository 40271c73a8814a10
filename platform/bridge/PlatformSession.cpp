/*
 * Links a world to its host app in both directions. Call sends requests out and turns an off-phone
 * session, an exception or a wrong answer type into a failed reply; the host's messages come back
 * through a queue that an input-phase system empties into the routed handlers. Install wires up
 * the host, queue, route and clock service, while Of and Current find the session and install one
 * when the world has none.
 */
#include "platform/bridge/PlatformSession.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "platform/bridge/IPlatformModel.h"
#include "platform/host/LogText.h"
#include "platform/host/OffAndroidHost.h"
#include "platform/messages/VantorHandler.h"

namespace qJ {
namespace {

using vq::SDK::HostReply;
using vq::SDK::HostResultKind;
const auto Cut = &vq::SDK::LogText::Cut;

// None accepts whatever the host returned, so an operation without a result cannot fail on its
// answer's type.
bool IsOfKind(const vq::SDK::HostValue& value, HostResultKind kind) {
  switch (kind) {
    case HostResultKind::None: return true;
    case HostResultKind::Bool: return std::holds_alternative<bool>(value);
    case HostResultKind::Int: return std::holds_alternative<int>(value);
    case HostResultKind::Float: return std::holds_alternative<float>(value);
    case HostResultKind::String:
      return std::holds_alternative<std::string>(value);
  }
  return false;
}

}  // namespace

PlatformSession::PlatformSession(eng::World& world, std::shared_ptr<vq::SDK::IHostBridge> host)
    : world_(world), host_(std::move(host)) {}

PlatformSession& PlatformSession::Install(eng::World& world, std::shared_ptr<vq::SDK::IHostBridge> host) {
  if (!host) host = std::make_shared<vq::SDK::OffAndroidHost>();
  // A second Install replaces only the host. The new one is connected to the same queue, so the
  // session's routes, clock base and pacing counts carry on.
  if (PlatformSession* installed = world.GetService<PlatformSession>()) {
    installed->host_ = std::move(host);
    installed->host_->Connect(installed->messages_);
    return *installed;
  }
  auto session = std::make_shared<PlatformSession>(world, std::move(host));
  session->host_->Connect(session->messages_);
  session->Route(VantorHandler::kObjectName, [] { return &VantorHandler::Instance(); });
  world.SetService<PlatformSession>(session);
  // This pointer shares ownership of the whole session but points at its clock member, so whoever
  // holds the clock service also keeps the session alive.
  world.SetService<ISyncClock>(std::shared_ptr<ISyncClock>(session, &session->clock_));
  // The pump holds the session weakly: the registered system does not extend its life and does
  // nothing once it is gone.
  std::weak_ptr<PlatformSession> weak = session;
  world.AddSystem(eng::FramePhase::Input, [weak] {
    if (auto live = weak.lock()) live->DeliverMessages();
  });
  return *session;
}

PlatformSession& PlatformSession::Of(eng::World& world) {
  if (PlatformSession* installed = world.GetService<PlatformSession>()) return *installed;
  return Install(world, nullptr);
}

PlatformSession* PlatformSession::Current() {
  eng::World* world = eng::World::Current();
  return world ? &Of(*world) : nullptr;
}

bool PlatformSession::IsAndroid() const noexcept {
  try {
    return host_->IsAndroid();
  } catch (...) {
    return false;
  }
}

HostReply PlatformSession::Call(const vq::SDK::HostCall& call, HostResultKind result) noexcept {
  if (!IsAndroid()) return HostReply::Failed("off the phone");
  HostReply reply;
  try {
    reply = host_->Call(call, result);
  } catch (const std::exception& e) {
    return HostReply::Failed(e.what());
  } catch (...) {
    return HostReply::Failed("unknown host error");
  }
  // Callers can read the value as the type they asked for, because an int answering a Bool
  // question becomes a failure here.
  if (reply.ok && !IsOfKind(reply.value, result)) return HostReply::Failed("answer of another kind");
  return reply;
}

vq::SDK::DeviceFacts PlatformSession::Device() const noexcept {
  try {
    return host_->Device();
  } catch (...) {
    return {};
  }
}

void PlatformSession::Route(std::string objectName, Resolver resolver) { routes_[std::move(objectName)] = std::move(resolver); }

void PlatformSession::Post(vq::SDK::HostMessage message) { messages_->Post(std::move(message)); }

void PlatformSession::DeliverMessages() {
  for (const vq::SDK::HostMessage& message : messages_->TakePending()) {
    const auto route = routes_.find(message.objectName);
    if (route == routes_.end()) {
      eng::Log::Warning("host message '", Cut(message.methodName),
                        "' for the unknown scene object '", Cut(message.objectName), "' dropped");
      continue;
    }
    // The try block sits inside the loop, so a handler that throws loses its own message and the
    // following ones are still delivered.
    try {
      if (VantorHandler* receiver = route->second())
        receiver->OnHostMessage(message.methodName, message.argument);
    } catch (const std::exception& e) {
      eng::Log::Error("host message ", Cut(message.objectName), ".", Cut(message.methodName),
                      " failed: ", e.what());
    }
  }
}

IPlatformModel* PlatformSession::Model() const { return world_.GetService<IPlatformModel>(); }

}  // namespace qJ
