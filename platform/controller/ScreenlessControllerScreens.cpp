/*
 * Answers each dialog request with a log line and false, so the caller learns that nothing opened;
 * the messages are only counted.
 */
#include "platform/controller/ScreenlessControllerScreens.h"

#include "engine/core/Log.h"

namespace Database {

bool ScreenlessControllerScreens::Next(bool playScene, const std::string& key,
                                       const Messages& messages) {
  eng::Log::Info("screen '", key, "' asked for in the ", playScene ? "play scene" : "menus",
                 " with ", messages.size(), " messages: this world has no screens to open it");
  return false;
}

}  // namespace Database
