#pragma once
#include "data/config/TuningCurve.h"
#include "engine/core/Component.h"

namespace Database {

// The gameplay tuning values of the play scene. Each field has a built-in default; the stored
// template "Config/_GlobalConfig" (one object with this component) may store other values, and
// a field it leaves out keeps the default. Values are read only: nothing here changes them.
class GlobalConfig : public eng::Component {
 public:
  static constexpr const char* kTemplatePath = "Config/_GlobalConfig";

  enum class BodyOrgan : int { Head = 0, Body = 1, Limb = 2 };

  // Damage factors by body part.
  struct DamageFactor {
    float head = 2.0f;
    float body = 1.0f;
    float limb = 1.0f;

    // The part's factor; 1 for a value that names no part.
    float GetFactor(BodyOrgan organ) const;
    template <class S>
    static void Describe(S& s) {
      s.Field("head", &DamageFactor::head).Field("body", &DamageFactor::body).Field("limb", &DamageFactor::limb);
    }
  };

  float GrenadeRadius = 3.0f;               // grenade explosion reach, metres
  float RedHPRatio = 0.4f;                  // player health bar turns red below this share of total HP
  float YellowHPRatio = 0.7f;               // ... and yellow below this share
  float lockEnemyRotateFactor = 0.5f;       // look rotation factor while locked on an enemy
  float EasyEnemeyAttackDec = 0.9f;         // enemy attack factor in easy mode
  float EasyEnemeyRunDec = 0.5f;            // enemy running-speed factor in easy mode
  float PlayerSpeed = 16.0f;                // player movement speed
  float EnemyHitRateCoef = 0.8f;            // enemy hit-rate factor
  float EnemySafeDistance = 5.0f;           // distance of the enemies' attack-range tests
  float MinDistForEscape = 1.3f;            // a free bot escapes when the player is closer
  float minEnemyAttackGapSec = 1.0f;        // shortest pause between enemy attacks, seconds
  float maxEnemyAttackGapSec = 2.0f;        // longest pause between enemy attacks, seconds
  float enemyIdentifyTime = 1.0f;           // time of the enemy identifier, seconds
  float aimZoomFovMaxOffset = 30.0f;        // largest field-of-view change of the aim zoom, degrees
  float minHelicAttackGapSec = 2.0f;        // shortest pause between helicopter attacks, seconds
  float maxHelicAttackGapSec = 5.0f;        // longest pause between helicopter attacks, seconds
  TuningCurve fireDiffuseCurve{{{0.0f, 1.0f, -1.0f, -1.0f}, {1.0f, 0.0f, -1.0f, -1.0f}}};  // read by nothing
  float vehicleVitalDamageFactor = 1.5f;    // damage factor on a vehicle's vital spot
  DamageFactor damageFactor;                // damage factor by body part
  float lastBulletTimeMaxDuration = 5.0f;   // read by nothing
  float lastBulletSpeed = 4.0f;             // read by nothing
  float RPGResetTime = 5.0f;                // reset time of the rocket soldier, seconds
  float deadDisapearTime = 4.0f;            // seconds before a dead body, burst barrel or dropped weapon goes
  float barrelExploreRange = 7.0f;          // barrel explosion reach, metres
  float slowBoosterRatio = 0.5f;            // read by nothing
  float bulletBoosterRatio = 2.0f;          // read by nothing
  float secsPiercingBooster = 10.0f;        // read by nothing
  float secsSlowBooster = 10.0f;            // read by nothing
  float delayShowVictory = 1.0f;            // delay of the victory screen after a bullet-camera shot, s
  float jumpInitialVelocity = 5.0f;         // the player's jump start speed
  float maxMoveSpeed = 0.4f;                // movement scale of the joystick
  TuningCurve sensitiveCurve;               // look-sensitivity factor over the settings slider (0..1)
  bool openAimCorssDetect = true;           // the crosshair tests what it points at
  TuningCurve windownOpenAnimationCurve;    // scale easing of opening dialogs
  float minEnemyHPBar = 0.1f;               // smallest fill shown on an enemy's health bar
  float EnemyAttackFadeOffStart = 20.0f;    // distance where the enemies' hit chance starts to fall
  float EnemyAttackFadeOffEnd = 60.0f;      // distance where it reaches 0
  TuningCurve winTitleTween;                // title easing of the result screen

  template <class S>
  static void Describe(S& s);
};

template <class S>
void GlobalConfig::Describe(S& s) {
  s.Field("GrenadeRadius", &GlobalConfig::GrenadeRadius).Field("RedHPRatio", &GlobalConfig::RedHPRatio);
  s.Field("YellowHPRatio", &GlobalConfig::YellowHPRatio);
  s.Field("lockEnemyRotateFactor", &GlobalConfig::lockEnemyRotateFactor);
  s.Field("EasyEnemeyAttackDec", &GlobalConfig::EasyEnemeyAttackDec);
  s.Field("EasyEnemeyRunDec", &GlobalConfig::EasyEnemeyRunDec).Field("PlayerSpeed", &GlobalConfig::PlayerSpeed);
  s.Field("EnemyHitRateCoef", &GlobalConfig::EnemyHitRateCoef);
  s.Field("EnemySafeDistance", &GlobalConfig::EnemySafeDistance);
  s.Field("MinDistForEscape", &GlobalConfig::MinDistForEscape);
  s.Field("minEnemyAttackGapSec", &GlobalConfig::minEnemyAttackGapSec);
  s.Field("maxEnemyAttackGapSec", &GlobalConfig::maxEnemyAttackGapSec);
  s.Field("enemyIdentifyTime", &GlobalConfig::enemyIdentifyTime);
  s.Field("aimZoomFovMaxOffset", &GlobalConfig::aimZoomFovMaxOffset);
  s.Field("minHelicAttackGapSec", &GlobalConfig::minHelicAttackGapSec);
  s.Field("maxHelicAttackGapSec", &GlobalConfig::maxHelicAttackGapSec);
  s.Field("fireDiffuseCurve", &GlobalConfig::fireDiffuseCurve);
  s.Field("vehicleVitalDamageFactor", &GlobalConfig::vehicleVitalDamageFactor);
  s.Field("damageFactor", &GlobalConfig::damageFactor);
  s.Field("lastBulletTimeMaxDuration", &GlobalConfig::lastBulletTimeMaxDuration);
  s.Field("lastBulletSpeed", &GlobalConfig::lastBulletSpeed).Field("RPGResetTime", &GlobalConfig::RPGResetTime);
  s.Field("deadDisapearTime", &GlobalConfig::deadDisapearTime);
  s.Field("barrelExploreRange", &GlobalConfig::barrelExploreRange);
  s.Field("slowBoosterRatio", &GlobalConfig::slowBoosterRatio);
  s.Field("bulletBoosterRatio", &GlobalConfig::bulletBoosterRatio);
  s.Field("secsPiercingBooster", &GlobalConfig::secsPiercingBooster);
  s.Field("secsSlowBooster", &GlobalConfig::secsSlowBooster);
  s.Field("delayShowVictory", &GlobalConfig::delayShowVictory);
  s.Field("jumpInitialVelocity", &GlobalConfig::jumpInitialVelocity);
  s.Field("maxMoveSpeed", &GlobalConfig::maxMoveSpeed).Field("sensitiveCurve", &GlobalConfig::sensitiveCurve);
  s.Field("openAimCorssDetect", &GlobalConfig::openAimCorssDetect);
  s.Field("windownOpenAnimationCurve", &GlobalConfig::windownOpenAnimationCurve);
  s.Field("minEnemyHPBar", &GlobalConfig::minEnemyHPBar);
  s.Field("EnemyAttackFadeOffStart", &GlobalConfig::EnemyAttackFadeOffStart);
  s.Field("EnemyAttackFadeOffEnd", &GlobalConfig::EnemyAttackFadeOffEnd);
  s.Field("winTitleTween", &GlobalConfig::winTitleTween);
}

}  // namespace Database
