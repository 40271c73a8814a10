#pragma once

namespace Database::PMConfig {

// The four upgradable components of a weapon, numbered as in the saved keys and the table texts.
enum class GunComponentType : int { Damage = 0, FireRate = 1, Reload = 2, ClipSize = 3 };

}  // namespace Database::PMConfig
