#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Routine.h"
#include "framework/scene/WeightedStep.h"
#include "player/seams/ILevelLoader.h"

namespace qJ {

// A level builder for tests of the weapons and the screens: no row, nothing built, the loading
// steps weigh what the real ones do and do nothing. Doubles derive from it and override what
// their test chooses.
struct QuietLevel : ILevelLoader {
  bool IsTrain() const override { return false; }
  void Signal(std::string_view) override {}
  const Database::PMConfig::LevelBean* LevelBean() const override { return nullptr; }
  int LevelType() const override { return 0; }
  eng::Routine LoadLevelInfo() override { co_return; }
  std::shared_ptr<mv::IProcess> LoadSceneMap() override {
    return std::make_shared<mv::scene::WeightedStep>(kSceneMapWeight, nullptr);
  }
  std::shared_ptr<mv::IProcess> LoadLightMap() override {
    return std::make_shared<mv::scene::WeightedStep>(kLightMapWeight, nullptr);
  }
  void StartPlay() override {}
  bool IsBuildFailed() const override { return false; }
  void ClearDailyEventLevel() override {}
};

}  // namespace qJ
