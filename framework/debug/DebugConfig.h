#pragma once
#include "framework/singleton/TemplateSingleton.h"

namespace qJ {

// The debug switches, as stored in the template "Config/_DebugConfig".
class DebugConfig : public TemplateSingleton<DebugConfig> {
 public:
  bool openMissionFail = true;          // mission failure and the player's death happen only while on
  bool EnableAllGun = false;            // every weapon counts as equipped
  bool EnableGunUpgrade = true;         // weapon values take the upgrade table outside training levels
  bool openTutorial = true;             // the menu tutorial switch off the phone's host
  bool openPlayingTutor = true;         // the in-level tutorial switch off the phone's host
  bool IsNewUserEveryStart = false;     // a new player at every start, off the phone's host
  bool printLockEnemyDistance = false;  // the shot passes the distance to a locked enemy to the debug logger
  bool instantPurchaseOffAndroid = false;  // off the phone a purchase is granted without payment; shops say so

  template <class S>
  static void Describe(S& s) {
    s.Field("openMissionFail", &DebugConfig::openMissionFail);
    s.Field("EnableAllGun", &DebugConfig::EnableAllGun);
    s.Field("EnableGunUpgrade", &DebugConfig::EnableGunUpgrade);
    s.Field("openTutorial", &DebugConfig::openTutorial);
    s.Field("openPlayingTutor", &DebugConfig::openPlayingTutor);
    s.Field("IsNewUserEveryStart", &DebugConfig::IsNewUserEveryStart);
    s.Field("printLockEnemyDistance", &DebugConfig::printLockEnemyDistance);
    s.Field("instantPurchaseOffAndroid", &DebugConfig::instantPurchaseOffAndroid);
  }
};

}  // namespace qJ
