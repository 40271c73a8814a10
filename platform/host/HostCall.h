#pragma once
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace vq::SDK {

// A string map as the host receives it (its own hash map), pairs in the order they were put.
using HostStringMap = std::vector<std::pair<std::string, std::string>>;

// One argument of a host method, converted to the host's int, boolean, float, string or map.
using HostArg = std::variant<int, bool, float, std::string, HostStringMap>;

// One call of a named method on the host's current activity.
struct HostCall {
  std::string method;         // the host method's exact name
  std::vector<HostArg> args;  // in the method's order

  bool operator==(const HostCall&) const = default;
};

}  // namespace vq::SDK
