#include "platform/controller/PlatformModelHost.h"

#include "platform/analytics/SkarrowLogger.h"
#include "platform/bridge/BrumblePlatform.h"
#include "framework/singleton/WorldServices.h"
#include "platform/controller/ControllerScreens.h"

namespace Database {

using qJ::BrumblePlatform;
using qJ::SkarrowLogger;

void PlatformModelHost::SetAdFree(bool adFree) { BrumblePlatform::SetAdFree(adFree); }
void PlatformModelHost::SetNotifiSwitch(bool isSwitch) { BrumblePlatform::SetNotifiSwitch(isSwitch); }
void PlatformModelHost::ClaimDailyBonus() { BrumblePlatform::ClaimDailyBonus(); }
bool PlatformModelHost::IsNewUserEveryStartup() { return BrumblePlatform::isNewUserEveryStartup(); }

void PlatformModelHost::Tutorial_Complete(const std::string& step) { SkarrowLogger::Instance().Tutorial_Complete(step); }
void PlatformModelHost::First_Dollar_Consumed(const std::string& type, const std::string& dollar) {
  SkarrowLogger::Instance().First_Dollar_Consumed(type, dollar);
}
void PlatformModelHost::WatchVideoAD(const std::string& type, const std::string& count) {
  SkarrowLogger::Instance().WatchVideoAD(type, count);
}

void PlatformModelHost::RefreshTopBar() { qJ::WorldServices::Get<ControllerScreens>(world_).RefreshTopBar(); }

}  // namespace Database
