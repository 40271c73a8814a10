#pragma once
#include <memory>

#include "platform/host/DeviceFacts.h"
#include "platform/host/HostCall.h"
#include "platform/host/HostMessageQueue.h"
#include "platform/host/HostReply.h"

namespace vq::SDK {

// The way to the host app around the game: named methods called on its current activity, and
// messages back. The phone's host app is one implementation; off the phone OffAndroidHost stands
// in with the fixed fallbacks, and tests script one.
class IHostBridge {
 public:
  virtual ~IHostBridge() = default;

  // True for the phone's host app: only then do the game's host calls go out.
  virtual bool IsAndroid() const = 0;
  // Calls the method and reads back a result of the kind asked for. A failure may come back as a
  // failed reply or as an exception; callers treat both alike.
  virtual HostReply Call(const HostCall& call, HostResultKind result) = 0;
  // The device facts the engine cannot tell by itself.
  virtual DeviceFacts Device() const = 0;
  // Where the host posts its messages from now on; called when the bridge is installed.
  virtual void Connect(std::shared_ptr<HostMessageQueue> messages) = 0;
};

}  // namespace vq::SDK
