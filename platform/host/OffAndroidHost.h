#pragma once
#include "platform/host/IHostBridge.h"

namespace vq::SDK {

// The host of a game off the phone (the desktop game, tests by default): there is no host app,
// so nothing is called, nothing answers and every operation keeps its fixed fallback.
class OffAndroidHost final : public IHostBridge {
 public:
  DeviceFacts facts;  // a desktop counts as a capable device

  bool IsAndroid() const override { return false; }
  HostReply Call(const HostCall& call, HostResultKind result) override;
  DeviceFacts Device() const override { return facts; }
  void Connect(std::shared_ptr<HostMessageQueue>) override {}
};

}  // namespace vq::SDK
