#pragma once
#include <cstddef>
#include <mutex>
#include <vector>

#include "platform/host/HostMessage.h"

namespace vq::SDK {

// The host's messages on their way to the main thread. The host posts from any thread; the
// game takes them once a frame, so no message is ever handled inside the call that caused it.
class HostMessageQueue {
 public:
  // Any thread.
  void Post(HostMessage message);
  // Every message posted so far, in posting order; those posted while these are handled wait
  // for the next take.
  std::vector<HostMessage> TakePending();
  std::size_t PendingCount() const;

 private:
  mutable std::mutex lock_;
  std::vector<HostMessage> pending_;
};

}  // namespace vq::SDK
