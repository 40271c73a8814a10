#pragma once

namespace vq::SDK {

// What the device is, as far as the game's device class asks; the host knows it.
struct DeviceFacts {
  bool supportsRenderTextures = true;  // the GPU can draw into textures
  int systemMemoryMB = 4096;           // the device's memory in megabytes
};

}  // namespace vq::SDK
