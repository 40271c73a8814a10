/*
 * Guards one pending list with a mutex, so posting threads and the game's batch take, which leaves
 * an empty list behind, never overlap.
 */
#include "platform/host/HostMessageQueue.h"

#include <utility>

namespace vq::SDK {

void HostMessageQueue::Post(HostMessage message) {
  std::lock_guard<std::mutex> guard(lock_);
  pending_.push_back(std::move(message));
}

std::vector<HostMessage> HostMessageQueue::TakePending() {
  std::lock_guard<std::mutex> guard(lock_);
  return std::exchange(pending_, {});
}

std::size_t HostMessageQueue::PendingCount() const {
  std::lock_guard<std::mutex> guard(lock_);
  return pending_.size();
}

}  // namespace vq::SDK
