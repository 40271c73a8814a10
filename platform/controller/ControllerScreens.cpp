/*
 * Gives the pure virtual Next a body, reachable only by a qualified call, that logs the request
 * and reports it refused.
 */
#include "platform/controller/ControllerScreens.h"

#include "engine/core/Log.h"

namespace Database {

bool ControllerScreens::Next(bool playScene, const std::string& key, const Messages& messages) {
  eng::Log::Info("screen '", key, "' asked for in the ", playScene ? "play scene" : "menus", " with ", messages.size(),
                 " messages: no screen manager to open it");
  return false;
}

}  // namespace Database
