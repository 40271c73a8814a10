#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/IHostBridge.h"

namespace vq::SDK {

// A scriptable stand-in for the phone's host app: it writes down every call with its typed
// arguments, answers as scripted and posts messages as the host would, so tests drive the
// phone's paths (server time, purchases, videos, full-screen closes) without a phone.
// Unscripted methods that return nothing succeed; unscripted questions fail.
class TestHost final : public IHostBridge {
 public:
  bool android = true;           // answers as the phone's host app
  bool failEverything = false;   // every call fails, as with no activity
  DeviceFacts facts;
  std::vector<HostCall> calls;   // every call that reached the host, failed ones too, in order

  // --- scripting ---
  // From now on the method answers with this value.
  void Answer(const std::string& method, HostValue value);
  // From now on the method fails: with an error reply, or by throwing as a host-side error would.
  void Fail(const std::string& method, bool throws = false);
  // From now on every call of the method posts this message back.
  void ReplyWith(const std::string& method, HostMessage message);
  // Posts a message as the host would; the game handles it in the next frame's input phase.
  void Deliver(std::string objectName, std::string method, std::string argument);

  // --- reading ---
  std::vector<HostCall> CallsOf(std::string_view method) const;
  std::size_t CountOf(std::string_view method) const;
  std::vector<std::string> MethodNames() const;  // of every call, in order

  // --- IHostBridge ---
  bool IsAndroid() const override { return android; }
  HostReply Call(const HostCall& call, HostResultKind result) override;
  DeviceFacts Device() const override { return facts; }
  void Connect(std::shared_ptr<HostMessageQueue> messages) override { messages_ = messages; }

 private:
  enum class Failure { None, Reply, Throw };
  struct Script {
    bool answers = false;
    HostValue answer;
    Failure failure = Failure::None;
    std::vector<HostMessage> replies;
  };

  std::map<std::string, Script, std::less<>> scripts_;
  std::weak_ptr<HostMessageQueue> messages_;
};

}  // namespace vq::SDK
