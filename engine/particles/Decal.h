#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace eng {

// A flat mark on a surface (a bullet hole): a quad of `size` across in its object's XY plane,
// facing along the object's +Z. A restart shows it at full colour and fades it out linearly
// over `lifeTime` seconds of game time; afterwards it is invisible until the next restart.
class Decal : public Component {
 public:
  float lifeTime = 1.0f;          // seconds from a restart to invisible
  float size = 0.1f;              // quad edge, metres
  Color color = Color::White();   // its full colour; alpha scales with the fade
  bool restartOnEnable = true;    // each enable (a pooled decal taken again) restarts it

  template <class S>
  static void Describe(S& s) {
    s.Field("lifeTime", &Decal::lifeTime).Field("size", &Decal::size);
    s.Field("color", &Decal::color).Field("restartOnEnable", &Decal::restartOnEnable);
  }

 protected:
  void OnEnable() override;
  void OnFrame() override;

 public:
  // Full colour again; the fade starts over.
  void Restart();
  // Ages the decal by `seconds`.
  void Advance(float seconds);
  // 1 right after a restart, falling to 0 at the end of the lifetime (0 when it has none).
  float Alpha() const;
  bool IsVisible() const { return Alpha() > 0.0f; }
  float Age() const { return age_; }

 private:
  float age_ = 0.0f;
  bool started_ = false;  // restarted at least once
};

}  // namespace eng
