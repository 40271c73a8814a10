#pragma once
#include <string>

namespace Database {

// What the saved model tells the host app, asks it, and reports to analytics and the screens.
// Each call has the quiet fallback of a game running off the phone's host; the host bridge and
// the controller override them.
class ModelHost {
 public:
  virtual ~ModelHost() = default;

  // --- host app ---
  virtual void SetAdFree(bool /*adFree*/) {}
  virtual void SetNotifiSwitch(bool /*isSwitch*/) {}
  virtual void ClaimDailyBonus() {}
  // The host's "new player at every start" switch.
  virtual bool IsNewUserEveryStartup() { return false; }
  // The device's unique identifier text; the own invite code is derived from it.
  virtual std::string DeviceUniqueIdentifier() { return {}; }

  // --- analytics ---
  virtual void Tutorial_Complete(const std::string& /*step*/) {}
  virtual void First_Dollar_Consumed(const std::string& /*type*/, const std::string& /*dollar*/) {}
  virtual void WatchVideoAD(const std::string& /*type*/, const std::string& /*count*/) {}

  // --- screens ---
  // Redraws the currency top bar when one is shown.
  virtual void RefreshTopBar() {}
};

}  // namespace Database
