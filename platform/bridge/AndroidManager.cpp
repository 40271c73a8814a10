/*
 * Answers whether an Android host is present; without a session the answer is no.
 */
#include "platform/bridge/AndroidManager.h"

#include "platform/bridge/PlatformSession.h"

namespace qJ {

bool AndroidManager::IS_USE_ANDROID() {
  PlatformSession* session = PlatformSession::Current();
  return session && session->IsAndroid();
}

}  // namespace qJ
