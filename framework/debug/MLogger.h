#pragma once

namespace qJ::Devs {

// The debug logger: silent in this build. Message functions passed to it are never called, so
// building a costly message costs nothing.
class MLogger {
 public:
  static constexpr bool DEBUG = false;
  static constexpr bool ERROR = false;

  template <class Message>
  static void D(const Message&) {}
  template <class Message>
  static void E(const Message&) {}
};

}  // namespace qJ::Devs
