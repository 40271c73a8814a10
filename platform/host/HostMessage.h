#pragma once
#include <string>

namespace vq::SDK {

// A message from the host to the game: a method of a named scene object, with one text.
struct HostMessage {
  std::string objectName;  // the receiving scene object ("VantorHandler")
  std::string methodName;  // "PurchaseSuccess", "GetServerTime", ...
  std::string argument;    // the one string argument, as the host sent it

  bool operator==(const HostMessage&) const = default;
};

}  // namespace vq::SDK
