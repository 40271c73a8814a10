/*
 * Passes the settings event on to SkarrowLogger, copying the view into an owned string.
 */
#include "platform/analytics/SettingActionEvents.h"

#include <string>

#include "platform/analytics/SkarrowLogger.h"

namespace qJ {

void SettingActionEvents::Setting_Action(std::string_view control) {
  SkarrowLogger::Instance().Setting_Action(std::string(control));
}

}  // namespace qJ
