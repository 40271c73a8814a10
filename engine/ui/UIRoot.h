#pragma once
#include "engine/core/Component.h"

namespace eng {

// The top of a UI tree. It scales its object so that the screen is `ActiveHeight` UI units high
// (the UI camera below it sees two world units of height), so pages laid out for a 720-unit
// screen keep their layout on any screen; width follows the aspect ratio.
class UIRoot : public Component {
 public:
  enum class Scaling { Flexible, FixedSize };

  Scaling scalingStyle = Scaling::FixedSize;
  int manualHeight = 720;        // FixedSize: the screen is this many units high
  int minimumHeight = 320;       // Flexible: the pixel height, clamped to these
  int maximumHeight = 1536;

  template <class S>
  static void Describe(S& s) {
    s.Field("scalingStyle", &UIRoot::scalingStyle).Field("manualHeight", &UIRoot::manualHeight);
    s.Field("minimumHeight", &UIRoot::minimumHeight).Field("maximumHeight", &UIRoot::maximumHeight);
  }

  // The screen's height in UI units.
  int ActiveHeight() const;
  // UI units per screen pixel.
  float PixelSizeAdjustment() const;
  // Applies the scale for the current screen size (the event system does it every frame).
  void UpdateScale();

 protected:
  // Joins the UI system's roots, which it scales before each frame's hit tests.
  void OnCreate() override;
  void OnFrame() override { UpdateScale(); }
  void OnRemove() override;
};

}  // namespace eng
