#pragma once
#include <string>

#include "data/model/ModelHost.h"

namespace Database::test {

// The saved model's host for a model driven on its own (fuzz targets, benchmarks): no host app
// to tell or ask (not a new player at every start, no device identifier), no analytics, no top
// bar.
class HostlessModelHost final : public ModelHost {
 public:
  void SetAdFree(bool /*adFree*/) override {}
  void SetNotifiSwitch(bool /*isSwitch*/) override {}
  void ClaimDailyBonus() override {}
  bool IsNewUserEveryStartup() override { return false; }
  std::string DeviceUniqueIdentifier() override { return {}; }
  void Tutorial_Complete(const std::string& /*step*/) override {}
  void First_Dollar_Consumed(const std::string& /*type*/, const std::string& /*dollar*/) override {}
  void WatchVideoAD(const std::string& /*type*/, const std::string& /*count*/) override {}
  void RefreshTopBar() override {}
};

}  // namespace Database::test
