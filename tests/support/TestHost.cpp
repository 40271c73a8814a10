/*
 * Logs each call and then decides its result from a script kept per method name. Answer, Fail and
 * ReplyWith fill the scripts, Call reads them, and the query methods search the log that Call
 * appends to. Messages go to a queue held only weakly, so they are dropped when none is connected
 * or it has been destroyed.
 */
#include "tests/support/TestHost.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace vq::SDK {

void TestHost::Answer(const std::string& method, HostValue value) {
  Script& script = scripts_[method];
  script.answers = true;
  script.answer = value;
  // A new answer lifts an earlier Fail; replies already scripted stay.
  script.failure = Failure::None;
}

void TestHost::Fail(const std::string& method, bool throws) {
  // A stored answer is kept but has no effect, as Call checks the failure first.
  scripts_[method].failure = throws ? Failure::Throw : Failure::Reply;
}

void TestHost::ReplyWith(const std::string& method, HostMessage message) {
  // Replies add up: after two of these, one call posts both messages in this order.
  scripts_[method].replies.push_back(std::move(message));
}

void TestHost::Deliver(std::string objectName, std::string method, std::string argument) {
  if (auto queue = messages_.lock()) queue->Post({std::move(objectName), std::move(method), std::move(argument)});
}

std::vector<HostCall> TestHost::CallsOf(std::string_view method) const {
  std::vector<HostCall> out;
  std::copy_if(calls.begin(), calls.end(), std::back_inserter(out), [&](const HostCall& c) { return c.method == method; });
  return out;
}

std::size_t TestHost::CountOf(std::string_view method) const {
  return static_cast<std::size_t>(
      std::count_if(calls.begin(), calls.end(), [&](const HostCall& c) { return c.method == method; }));
}

std::vector<std::string> TestHost::MethodNames() const {
  std::vector<std::string> out;
  for (const HostCall& c : calls) out.push_back(c.method);
  return out;
}

HostReply TestHost::Call(const HostCall& call, HostResultKind result) {
  calls.push_back(call);
  if (failEverything) return HostReply::Failed("no current activity");
  const auto it = scripts_.find(call.method);
  if (it == scripts_.end()) {
    if (result == HostResultKind::None) return HostReply::Done();
    return HostReply::Failed("no method '" + call.method + "' answers on this host");
  }
  const Script& script = it->second;
  if (script.failure == Failure::Throw) throw std::runtime_error("host error in '" + call.method + "'");
  if (script.failure == Failure::Reply) return HostReply::Failed("no method '" + call.method + "'");
  // Posted before the result is decided, so a question with replies but no answer still posts them
  // and then fails. A method scripted to fail posts none.
  if (auto queue = messages_.lock())
    for (const HostMessage& reply : script.replies) queue->Post(reply);
  if (script.answers) return HostReply::Done(script.answer);
  if (result == HostResultKind::None) return HostReply::Done();
  return HostReply::Failed("no answer scripted for '" + call.method + "'");
}

}  // namespace vq::SDK
