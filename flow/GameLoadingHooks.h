#pragma once
#include "framework/scene/ILoadingHooks.h"

namespace Database {
class GXModel;
}

namespace qJ {

// The game's menu and play loading steps and finishing work, installed as the loading hooks at
// boot. Menu: the host's input on; tuning values, tables, controller and (on a good phone) the
// menu scenery; finishing: the ad timer, music on, the level list's lock, the top bar and the
// first screen the "Main" parameter asks for (IMenuScreens). Play: the clip cache emptied;
// tuning values, tables, controller, the play services, the level build with its scenery and
// light-map steps (ILevelLoader) and the gun sounds warmed; the player's parts told the level is
// in place; finishing: the result lock freed, the HUD, the level's start and its first play.
// The play list weighs 53, or 60 on a good phone.
class GameLoadingHooks : public mv::ILoadingHooks {
 public:
  static constexpr const char* kMenuScenery = "Scene/Main_interface";
  static constexpr int kMenuSceneryWeight = 10;
  static constexpr int kNeverPlayed = -2;   // saved star value of a level never started
  static constexpr int kStarted = -1;       // started, left before a result
  static constexpr int kFinished = 0;       // finished without a win (stars only ever rise)

  bool IsGoodPhone() override;
  void BeforeMenuSteps() override;
  void AddMenuSteps(mv::LoadingHelperBase& helper, bool goodPhone) override;
  void FinishMenu(const mv::MenuEntry& entry) override;
  void BeforePlaySteps() override;
  void AddPlaySteps(mv::LoadingHelperBase& helper, bool goodPhone) override;
  void PlayerReady() override;
  void FinishPlay() override;

  // The level of this order has been started: the first time the two first-play events are
  // sent and its star value becomes "started", later it becomes "finished" (stars never fall).
  static void MarkFirstPlay(Database::GXModel& model, int order);

 private:
  // The steps both scenes share after the debug switches: tuning values, tables, controller.
  static void AddServiceSteps(mv::LoadingHelperBase& helper);
};

}  // namespace qJ
