#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/BossLevelReward.h"
#include "data/tables/DailyBonus.h"
#include "data/tables/ExGlobal.h"
#include "data/tables/FailedText.h"
#include "data/tables/LTOffer.h"
#include "data/tables/Level.h"
#include "data/tables/LoadingTips.h"
#include "data/tables/PMSpin.h"
#include "data/tables/PlayingTutor.h"
#include "data/tables/Prop.h"
#include "data/tables/TableSource.h"
#include "data/tables/Tutorial.h"
#include "data/tables/Upgrade.h"
#include "data/tables/Weapon.h"
#include "engine/core/Component.h"
#include "framework/singleton/GlobalSingleton.h"

namespace Database::PMConfig {

// Owns the thirteen design tables: builds them all once, at start-up, and checks that they hold
// every row the game looks up. The tables exist (empty) from construction, so a lookup before
// Init, or in a table that failed to load, answers none instead of crashing. As a component it
// loads from its world's resources when created (the global singleton, kept across scene
// loads); standalone, Init takes any table source.
class PMConfigReader : public qJ::GlobalSingleton<PMConfigReader> {
 public:
  // --- the tables, read-only, in build order ---
  const DailyBonus& dailyBonus{dailyBonus_};
  const ExGlobal& exGlobal{exGlobal_};
  const FailedText& failedText{failedText_};
  const Level& level{level_};
  const LoadingTips& loadingTips{loadingTips_};
  const LTOffer& ltOffer{ltOffer_};
  const Prop& prop{prop_};
  const Upgrade& upgrade{upgrade_};
  const Weapon& weapon{weapon_};
  const PMSpin& spin{spin_};
  const Tutorial& tutorial{tutorial_};
  const PlayingTutor& playingTutor{playingTutor_};
  const BossLevelReward& bossLevelReward{bossLevelReward_};

  PMConfigReader() = default;

  // --- loading ---
  // Builds every table from the world's text resources, once; later calls return at once.
  void Init();
  // The same from any source of table texts (tests, tools).
  void Init(const TableSource& source);
  bool IsInit() const { return isInit_; }

  // --- start-up validation ---
  // Every fault found by Init, in build order: files that are missing or do not load, and rows
  // or fields the game needs that are missing or unusable, each naming the file, row and field.
  const std::vector<std::string>& Problems() const { return problems_; }
  // One message for the start-up to show before it stops with a non-zero exit: the first fault
  // and how many more there are, or that the tables have not been read; none when the tables
  // are read and complete.
  std::optional<std::string> Validate() const;

  // Every table in build order.
  std::array<const ExcelTable*, 13> Tables() const;

 protected:
  // --- hooks ---
  // A duplicate destroys itself in the base's hook and loads nothing.
  void OnCreate() override {
    GlobalSingleton::OnCreate();
    if (IsInstance()) Init();
  }

 private:
  std::array<ExcelTable*, 13> MutableTables();

  DailyBonus dailyBonus_;
  ExGlobal exGlobal_;
  FailedText failedText_;
  Level level_;
  LoadingTips loadingTips_;
  LTOffer ltOffer_;
  Prop prop_;
  Upgrade upgrade_;
  Weapon weapon_;
  PMSpin spin_;
  Tutorial tutorial_;
  PlayingTutor playingTutor_;
  BossLevelReward bossLevelReward_;
  std::vector<std::string> problems_;  // faults found by Init
  bool isInit_ = false;                // every table has been read and checked
};

}  // namespace Database::PMConfig
