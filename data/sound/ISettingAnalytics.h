#pragma once
#include <string_view>

namespace Database {

// The analytics event of a changed setting, as the platform's analytics facade sends it. A
// world without this service sends nothing.
class ISettingAnalytics {
 public:
  virtual ~ISettingAnalytics() = default;
  // `control`: "Music", "Sfx", "Joystick", "Notification" or "Sensitivity".
  virtual void Setting_Action(std::string_view control) = 0;
};

}  // namespace Database
