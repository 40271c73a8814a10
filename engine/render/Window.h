#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Image.h"
#include "engine/render/WindowEvent.h"

namespace eng {

struct GlApi;

// The game's window with its OpenGL 3.3 core context. Offscreen windows use the same code
// path on a display-less video driver (EGL on Mesa), for screenshots and benchmarks.
class Window {
 public:
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Creation and queries
  // Null when no window or context could be made; `error` (or the log, when it is null)
  // says why.
  static std::unique_ptr<Window> Create(int width, int height, std::string_view title, bool offscreen,
                                        std::string* error = nullptr);
  // Whether a desktop session is there to show a window on (DISPLAY or WAYLAND_DISPLAY set).
  static bool HasDisplay();
  bool Offscreen() const;
  Vector2 Size() const;  // drawable size in pixels

  // Events: everything that happened since the last call, oldest first.
  const std::vector<WindowEvent>& PollEvents();

  // Frame
  // Shows the frame drawn since the last call.
  void Present();
  // Copies the frame being drawn (before Present) into `out`, opaque, top row first.
  bool ReadPixels(Image& out) const;

  // Settings
  // Hides the cursor and reports motion deltas only; false (and logged) where the platform
  // cannot, which is not an error: offscreen drivers never can.
  bool SetRelativeMouse(bool on);
  void SetVsync(bool on);
  void SetTitle(std::string_view title);

  // The loaded GL functions, for this module's renderers.
  const GlApi& Gl() const;

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
