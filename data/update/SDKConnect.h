#pragma once
#include <string>

namespace vq::SDK {

// What the content-update client asks of the host activity: the app's version name, and the
// package install. A downloaded package is never installed or opened by the game: the install
// step only logs.
class SDKConnect {
 public:
  static std::string getVersionName() { return "1.0.0"; }
  // Logs "install apk!" and does nothing else.
  static void openFile(const std::string& filePath);
};

}  // namespace vq::SDK
