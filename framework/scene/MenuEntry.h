#pragma once
#include <string>

namespace mv {

class SceneManager;

// The first menu screen after a switch into "Main", chosen from the "Main" scene parameter.
struct MenuEntry {
  static constexpr const char* kStartPanel = "loadingstartpanel";
  static constexpr const char* kMainPage = "mainpanel";
  static constexpr const char* kChooseLevel = "levelmodepanel";
  static constexpr const char* kStore = "storepanel";
  static constexpr int kDailyEventLevel = 11111111;

  std::string screen = kStartPanel;  // the screen key to open
  bool withLevel = false;            // the level choice gets (levelId, isFirstWin)
  int levelId = 0;
  bool isFirstWin = false;
  bool popDailyBonus = false;        // the start panel shows the welcome / daily-gift pop-up

  // Reads the "Main" parameter and empties its battleMode once used: no parameter opens the
  // start panel with its pop-up, "back" the level choice (the main page after the daily event),
  // "train_hp" the store, and anything else the plain start panel.
  static MenuEntry Choose(SceneManager& scenes);
};

}  // namespace mv
