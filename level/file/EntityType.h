#pragma once

namespace qJ {

// What a level file's entity is, stored as its number; it chooses what the builder creates.
enum class EntityType : int {
  EnemySoldier = 0,     // enemy rifleman, one of four looks
  EnemyHelicopter = 1,  // on a scripted path
  EnemyCar = 2,
  EnemyRPG = 3,          // rocket soldier
  Player = 4,            // the player's start position and rotation
  PlayerCar = 5,         // carries the player
  PlayerHelicopter = 6,  // carries the player
  Hostage = 7,
  Friend = 8,
  Barrel = 9,          // explosive
  ProtectZone = 10,    // scaled by the entity's spawn scale
  CrateL = 11,         // destroyable, with a score
  CrateS = 12,         // destroyable, with a score
  Tank = 13,           // prop with a score
  PreviewCamera = 14,  // an empty marker point
  EnemySoldier2 = 15,  // rifleman with the dark look
  Target = 16,         // shooting-range target
};

constexpr int kEntityTypeCount = 17;

constexpr bool IsKnownEntityType(EntityType type) {
  return static_cast<int>(type) >= 0 && static_cast<int>(type) < kEntityTypeCount;
}

}  // namespace qJ
