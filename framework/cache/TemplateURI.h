/*
 * Keeps template paths as compile-time constants and repeats them in one array, so that code can
 * go through them in a loop.
 */
#pragma once
#include <array>
#include <string_view>

namespace qJ {

// The resource paths of the shared effect and bullet templates.
struct TemplateURI {
  static constexpr const char* bulletShell = "Prefabs/Shell";
  static constexpr const char* bulletWithCam = "Prefabs/BulletWithCam";
  static constexpr const char* blood = "Texiao/FX_Bloodshot_04";
  static constexpr const char* bulletTrack = "Prefabs/BulletTrack";
  static constexpr const char* rpgRocket = "Texiao/RPGRocket_Enemy";
  static constexpr const char* target = "Prefabs/Character/EnemyStaticTarget";
  static constexpr const char* metalBulletHole = "Texiao/BulletHoleEffect_02";
  static constexpr const char* commonBulletHole = "Texiao/BulletHoleEffect_01";

  // The count is written out and must grow with the list: a ninth entry does not compile with 8,
  // while a count that is too large leaves empty views at the end. A constant added above is not
  // in the array until it is listed here.
  static constexpr std::array<std::string_view, 8> All{bulletShell, bulletWithCam, blood,           bulletTrack,
                                                       rpgRocket,   target,        metalBulletHole, commonBulletHole};
};

}  // namespace qJ
