#pragma once

namespace eng {
class World;
}

namespace qJ {

// When the play scene's per-frame work may run: the play loading helper has finished (which
// happens only after play has started), and for the motor also a running clock.
class PlayGate {
 public:
  // The play loading helper exists and its loading is finished.
  static bool LoadingFinished();
  // LoadingFinished, with a time scale and a frame time above 0.
  static bool Running(const eng::World& world);
};

}  // namespace qJ
