/*
 * Decides how a run renders and builds the window and renderer for it. Open starts from a null
 * renderer and replaces it only once both the window and the GL renderer exist, so each early
 * return hands back a usable host whose mode is still Headless.
 */
#include "engine/render/RenderHost.h"

#include "engine/core/Log.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/NullRenderer.h"

namespace eng {

RenderHost::RenderHost() : renderer_(std::make_unique<NullRenderer>()) {}
RenderHost::~RenderHost() = default;
RenderHost::RenderHost(RenderHost&&) noexcept = default;

RenderHost& RenderHost::operator=(RenderHost&& other) noexcept {
  if (this == &other) return *this;
  // The old renderer must go while its window's context still exists.
  renderer_.reset();
  window_.reset();
  mode_ = other.mode_;
  window_ = std::move(other.window_);
  renderer_ = std::move(other.renderer_);
  error_ = std::move(other.error_);
  return *this;
}

// The order is the priority: headless beats offscreen, and both beat a display. Screenshots matter
// only without a display, where they choose Offscreen over Headless.
RenderHost::Mode RenderHost::Choose(bool hasDisplay, const Options& options) {
  if (options.headless) return Mode::Headless;
  if (options.offscreen) return Mode::Offscreen;
  if (hasDisplay) return Mode::OnScreen;
  return options.screenshots ? Mode::Offscreen : Mode::Headless;
}

RenderHost RenderHost::Open(const Options& options) {
  RenderHost host;
  auto null = std::make_unique<NullRenderer>();
  null->screenSize = {static_cast<float>(options.width), static_cast<float>(options.height)};
  host.renderer_ = std::move(null);
  const Mode mode = Choose(Window::HasDisplay(), options);
  if (mode == Mode::Headless) return host;

  host.window_ = Window::Create(options.width, options.height, options.title, mode == Mode::Offscreen, &host.error_);
  if (host.window_ == nullptr) {
    Log::Error(host.error_, "; running without rendering");
    return host;
  }
  std::unique_ptr<GlRenderer> gl = GlRenderer::Create(*host.window_, host.error_);
  if (gl == nullptr) {
    Log::Error(host.error_, "; running without rendering");
    // Without a GL renderer the window has no use; dropping it makes GetWindow null, in step with
    // the Headless mode.
    host.window_.reset();
    return host;
  }
  host.renderer_ = std::move(gl);
  host.mode_ = mode;
  return host;
}

}  // namespace eng
