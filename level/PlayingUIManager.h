#pragma once
#include <array>
#include <string>
#include <vector>

#include "framework/ui/AbsUIManager.h"

namespace qJ {

// The play scene's screen manager: the keyed UI-state manager of the in-level screens (the HUD,
// pause, result, layout editor and the paying dialogs). Made on first use in the play scene; on
// its first frame it builds its screens and prepares them, with every panel hidden and no screen
// current: the play loading opens the HUD when the level is ready. No per-frame work, no back
// key. Each key is also the name of its screen's panel object below the manager's object.
class PlayingUIManager : public AbsUIManager<PlayingUIManager> {
 public:
  static constexpr const char* UI_WIN_LOSE = "winlosepanel";  // first message: bool won
  static constexpr const char* UI_PAUSE = "pausepanel";
  static constexpr const char* UI_BUY_BOOSTER = "buyboosterpanel";
  static constexpr const char* UI_PLAYING = "gameplaypanel";  // the HUD
  static constexpr const char* UI_ENERGY = "energypanel";
  static constexpr const char* UI_NOCURRENCY = "nocurrencypanel";
  static constexpr const char* UI_CURRENCY = "currencyspanel";
  static constexpr const char* UI_CUSTOMIZE_HUD = "customizehudpanel";
  static constexpr const char* UI_RATE = "ratepanel";

  // One screen of the table, in the order the manager builds and prepares them. The screen
  // itself comes from PlayScreenFactories; its kind is its own class's.
  struct Screen {
    const char* key;
    bool isDialog;   // a pop-up over the current panel, else a full-screen panel
    bool hasTopBar;  // the currency top bar shows while it is current
  };
  static const std::array<Screen, 9>& Screens();

  template <class S>
  static void Describe(S&) {}

  // --- first frame ---
  // Builds the screens (replacing any built before; a key without a registered screen is
  // logged and left out) and clears the store's free-training clock.
  void LateInit();
  // Prepares every screen in the table's order (each hides its panel), closes the top bar and
  // hides the in-level tutorial.
  void Prepare();
  // The keys in the order the screens were built.
  const std::vector<std::string>& Order() const { return order_; }

 protected:
  void Init() override {}
  void OnFirstFrame() override;

 private:
  std::vector<std::string> order_;
};

}  // namespace qJ
