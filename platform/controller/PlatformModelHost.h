#pragma once
#include <string>

#include "data/model/ModelHost.h"

namespace eng {
class World;
}

namespace Database {

// The saved model's host: its host-app calls go through the bridge facade (with their fallbacks
// off the phone), its analytics through the analytics facade, its top-bar redraws to the world's
// screens.
class PlatformModelHost final : public ModelHost {
 public:
  static constexpr const char* KEY_DEVICE_ID =
      "KEY_DEVICE_ID";  // the identifier made off the phone

  explicit PlatformModelHost(eng::World& world) : world_(world) {}

  void SetAdFree(bool adFree) override;
  void SetNotifiSwitch(bool isSwitch) override;
  void ClaimDailyBonus() override;
  bool IsNewUserEveryStartup() override;
  // The host's identifier; off the phone (or when the host has none) one made at random on
  // first use and saved.
  std::string DeviceUniqueIdentifier() override;

  void Tutorial_Complete(const std::string& step) override;
  void First_Dollar_Consumed(const std::string& type, const std::string& dollar) override;
  void WatchVideoAD(const std::string& type, const std::string& count) override;

  void RefreshTopBar() override;

 private:
  eng::World& world_;
};

}  // namespace Database
