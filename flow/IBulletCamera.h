#pragma once

namespace eng {
class World;
}

namespace qJ {

// The bullet camera (BulletWithCam) as leaving a level asks it: no exit while its shot flies.
// The bullet camera installs it as a world service; without one, no shot ever flies.
class IBulletCamera {
 public:
  virtual ~IBulletCamera() = default;

  // The world's bullet camera; this class's own answer when none is installed.
  static IBulletCamera& Of(eng::World& world);

  // A bullet-camera shot is flying.
  virtual bool IsFlying() const { return false; }
};

}  // namespace qJ
