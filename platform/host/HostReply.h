#pragma once
#include <string>
#include <variant>

namespace vq::SDK {

// What a host method hands back.
enum class HostResultKind { None, Bool, Int, Float, String };

using HostValue = std::variant<std::monostate, bool, int, float, std::string>;

// The outcome of one host call: a value of the kind asked for, or the error the call met (no
// activity, no such method, an error raised on the host's side).
struct HostReply {
  bool ok = false;
  HostValue value;    // empty for methods that return nothing
  std::string error;  // why it failed; empty when ok

  static HostReply Done(HostValue value = {}) { return {true, value, {}}; }
  static HostReply Failed(std::string why) { return {false, {}, std::move(why)}; }
};

}  // namespace vq::SDK
