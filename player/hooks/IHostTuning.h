#pragma once

namespace eng {
class World;
}

namespace qJ {

// The tuning values the phone's host supplies to the player's look. The host bridge fills this
// seam as a world service; until then this class itself answers with the values the bridge
// gives off the phone.
class IHostTuning {
 public:
  virtual ~IHostTuning() = default;

  // The world's tuning; this class's own answers when none is installed.
  static IHostTuning& Of(eng::World& world);

  // Hand-over factor of one stage of the desktop look smoothing: 1 for level 0, 0.8 for 1 to
  // 3, 0.9 for any other level.
  virtual float GetLerp(int level) const;
  // One axis of a look drag adapted to the screen: 1.5 times the value on screens of at most
  // 384000 pixels, else unchanged.
  virtual float GetAdapterScreen(float value, int width, int height) const;
};

}  // namespace qJ
