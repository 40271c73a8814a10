/*
 * Answers each host call with a failed reply naming the method.
 */
#include "platform/host/OffAndroidHost.h"

namespace vq::SDK {

HostReply OffAndroidHost::Call(const HostCall& call, HostResultKind) {
  return HostReply::Failed("no host app off the phone for '" + call.method + "'");
}

}  // namespace vq::SDK
