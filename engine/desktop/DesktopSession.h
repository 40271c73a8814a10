#pragma once
#include <string>

#include "engine/render/Image.h"
#include "engine/render/RenderHost.h"

namespace eng {

class Renderer;
class Window;
class World;
struct FrameStep;

// A world on the desktop: the window (or none) and renderer chosen for the run, the render
// system with the widget kit drawn over the scene, and the input layer fed from the window.
// On screen when a display is there, offscreen when frames are to be read back without one,
// otherwise headless: no window, no GL, nothing drawn. The session must go before its world.
class DesktopSession {
 public:
  // Opens the window the options and the machine allow; never fails (see Error()). Installs
  // the world's input layer, UI system and render system, and sets its screen to the drawing
  // size.
  DesktopSession(World& world, const RenderHost::Options& options);
  ~DesktopSession();
  DesktopSession(const DesktopSession&) = delete;
  DesktopSession& operator=(const DesktopSession&) = delete;

  RenderHost::Mode Mode() const { return host_.GetMode(); }
  // True when frames are drawn (on screen or offscreen).
  bool Draws() const { return host_.GetWindow() != nullptr; }
  Window* GetWindow() const { return host_.GetWindow(); }
  Renderer& GetRenderer() const { return host_.GetRenderer(); }
  // Why no window could be made when one was wanted; empty otherwise.
  const std::string& Error() const { return host_.Error(); }

  // One frame: the window's events into the input layer and the world, the world's frame
  // (which draws), then the frame shown. With `capture`, the frame drawn is read back first;
  // false when nothing was drawn to read.
  bool RunFrame(const FrameStep& step, Image* capture = nullptr);

 private:
  World& world_;
  RenderHost host_;
};

}  // namespace eng
