#pragma once

namespace eng {
class World;
}

namespace mv::ui {

// The one click window that every ZeddoClick of the app shares: a click is accepted only while
// clicks are switched on and more than kWindow real seconds after the last accepted click of any
// such button, so a click on one button also blocks a second button. Kept per world: a new world
// (a new run) starts with clicks on and the last click at 0.
class ClickDebounce {
 public:
  static constexpr double kWindow = 0.3;  // real seconds

  bool isEnable = true;   // while false no ZeddoClick reacts
  double lastTime = 0.0;  // real time of the last accepted click; 0 at start

  // The world's window, made on first use.
  static ClickDebounce& Of(eng::World& world);
  // Whether a click at this real time is accepted; an accepted click starts a new window.
  bool Accept(double realTime);
};

}  // namespace mv::ui
