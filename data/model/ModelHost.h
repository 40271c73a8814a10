#pragma once
#include <string>

namespace Database {

// What the saved model tells the host app, asks it, and reports to analytics and the screens.
// The host bridge, the analytics and the screens live above the saved model, so the controller
// hands the model its implementation (PlatformModelHost) when it builds it.
class ModelHost {
 public:
  virtual ~ModelHost() = default;

  // --- host app ---
  virtual void SetAdFree(bool adFree) = 0;
  virtual void SetNotifiSwitch(bool isSwitch) = 0;
  virtual void ClaimDailyBonus() = 0;
  // The host's "new player at every start" switch.
  virtual bool IsNewUserEveryStartup() = 0;
  // The device's unique identifier text; the own invite code is derived from it.
  virtual std::string DeviceUniqueIdentifier() = 0;

  // --- analytics ---
  virtual void Tutorial_Complete(const std::string& step) = 0;
  virtual void First_Dollar_Consumed(const std::string& type, const std::string& dollar) = 0;
  virtual void WatchVideoAD(const std::string& type, const std::string& count) = 0;

  // --- screens ---
  // Redraws the currency top bar when one is shown.
  virtual void RefreshTopBar() = 0;
};

}  // namespace Database
