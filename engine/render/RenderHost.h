#pragma once
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace eng {

// Picks and owns the window and renderer for a run: an on-screen window when a desktop is
// there, an offscreen one when screenshots are wanted without one, and otherwise nothing
// at all (no window, no GL) behind a null renderer.
class RenderHost {
 public:
  enum class Mode { Headless, OnScreen, Offscreen };

  struct Options {
    int width = 1280;          // pixels
    int height = 720;          // pixels
    std::string title = "Game";
    bool screenshots = false;  // frames will be read back, so GL is needed even with no display
    bool headless = false;     // never open a window, whatever is available
    bool offscreen = false;    // draw offscreen even when a display is there (tests, benchmarks)
  };

  RenderHost();
  ~RenderHost();
  RenderHost(RenderHost&&) noexcept;
  RenderHost& operator=(RenderHost&&) noexcept;

  static Mode Choose(bool hasDisplay, const Options& options);
  // Never fails: when a window or renderer cannot be made, falls back to the null renderer
  // and keeps the reason in Error().
  static RenderHost Open(const Options& options);

  Mode GetMode() const { return mode_; }
  Window* GetWindow() const { return window_.get(); }  // null when headless
  Renderer& GetRenderer() const { return *renderer_; }
  const std::string& Error() const { return error_; }

 private:
  Mode mode_ = Mode::Headless;
  std::unique_ptr<Window> window_;      // declared first: the renderer goes before its context
  std::unique_ptr<Renderer> renderer_;
  std::string error_;
};

}  // namespace eng
