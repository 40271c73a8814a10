/*
 * Forwards the saved model's calls to the bridge's static functions, the shared analytics logger
 * and the world's screens. The device identifier alone takes more than one step: the host's own
 * comes first, then the one in the preference store, then a random one that is stored for later
 * calls. Services are looked up in the world at each use, so no pointer to them is kept.
 */
#include "platform/controller/PlatformModelHost.h"

#include <cstdio>
#include <random>

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"

#include "platform/analytics/SkarrowLogger.h"
#include "platform/bridge/BrumblePlatform.h"
#include "framework/singleton/WorldServices.h"
#include "platform/controller/ScreenlessControllerScreens.h"

namespace Database {

using qJ::BrumblePlatform;
using qJ::SkarrowLogger;

std::string PlatformModelHost::DeviceUniqueIdentifier() {
  if (std::string host = BrumblePlatform::getDeviceUniqueIdentifier(); !host.empty()) return host;
  // Off the phone each install makes its own identifier once: a fixed one would give every
  // install the same invite number, and every friend's code would be refused as the player's own.
  eng::PreferenceStore* prefs = world_.GetService<eng::PreferenceStore>();
  // Without a store a made identifier could not be kept and would change from call to call, so the
  // result is empty.
  if (!prefs) return {};
  if (std::string saved = prefs->GetString(KEY_DEVICE_ID, ""); !saved.empty()) return saved;
  std::random_device device;
  // Four values of eight hex digits each make 32 characters, and the last place is for the
  // terminating null. The zero padding keeps the length fixed: 42 is written as 0000002a.
  char made[33];
  std::snprintf(made, sizeof made, "%08x%08x%08x%08x", device(), device(), device(), device());
  prefs->SetString(KEY_DEVICE_ID, made);
  prefs->Save();
  return made;
}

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

void PlatformModelHost::RefreshTopBar() {
  qJ::WorldServices::Get<ControllerScreens, ScreenlessControllerScreens>(world_).RefreshTopBar();
}

}  // namespace Database
