#pragma once
#include <string_view>

namespace vq::SDK {

// A scene object's part that takes the host's messages by method name.
class IHostMessageReceiver {
 public:
  virtual ~IHostMessageReceiver() = default;
  // Runs on the main thread in a frame's input phase, never inside a host call.
  virtual void OnHostMessage(std::string_view method, std::string_view argument) = 0;
};

}  // namespace vq::SDK
