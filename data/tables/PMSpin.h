#pragma once
#include <array>
#include <string>

#include "data/tables/KeyedTable.h"
#include "data/tables/SpinBean.h"

namespace Database::PMConfig {

// The spin wheel's slot rows, keyed by StringID.
class PMSpin : public KeyedTable<SpinBean, std::string, &SpinBean::StringID> {
 public:
  static constexpr const char* kFile = "Excel/#Spin";
  static constexpr const char* kWeaponSlot = "Spin_8_1";      // ","-lists of weapons and their weights
  static constexpr const char* kWeaponSlotGold = "Spin_8_2";  // offered when every listed weapon is owned
  // Every row the wheel looks up: the jackpot by spin stars, the plain slots, the weapon slot.
  static constexpr std::array<const char*, 11> kWheelRows{"Spin_1_1", "Spin_1_2", "Spin_1_3", "Spin_2",
                                                          "Spin_3",   "Spin_4",   "Spin_5",   "Spin_6",
                                                          "Spin_7",   kWeaponSlot, kWeaponSlotGold};

  explicit PMSpin(std::string fileName = kFile) : KeyedTable(std::move(fileName), "StringID") {}
};

}  // namespace Database::PMConfig
