#include "data/update/SDKConnect.h"

#include "engine/core/Log.h"

namespace vq::SDK {

void SDKConnect::openFile(const std::string& filePath) {
  // Running downloaded code unchecked is not something the game does: the package stays where it
  // was stored, for the player or the host's own store to deal with.
  eng::Log::Info("install apk! (", filePath, " is kept, not installed)");
}

}  // namespace vq::SDK
