#pragma once
#include "platform/host/IHostBridge.h"

namespace vq::SDK {

// The host bridge's off-phone stand-in (the desktop game; tests unless they script a host):
// there is no host app, so nothing is called, nothing answers and every operation keeps its
// fixed fallback.
class OffAndroidHost final : public IHostBridge {
 public:
  DeviceFacts facts;  // a desktop counts as a capable device

  bool IsAndroid() const override { return false; }
  HostReply Call(const HostCall& call, HostResultKind result) override;
  DeviceFacts Device() const override { return facts; }
  void Connect(std::shared_ptr<HostMessageQueue>) override {}
};

}  // namespace vq::SDK
