/*
 * Turns the parsed command line into window options, then drives the world frame by frame until
 * something ends the run. The session's mode picks the time source: the pacer's measured delta on
 * screen, the constant step otherwise. The loop also chooses which frames are copied into an
 * image, and that image is encoded only after the loop, so the exit code reflects both drawing and
 * writing.
 */
#include "app/FrameLoop.h"

#include <cstdio>
#include <string>

#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/desktop/DesktopSession.h"
#include "engine/desktop/FramePacer.h"
#include "engine/render/Image.h"

namespace game {

eng::RenderHost::Options WindowOptions(const eng::LaunchOptions& options) {
  eng::RenderHost::Options window;
  window.title = kWindowTitle;
  window.headless = options.headless;
  window.screenshots = !options.screenshot.empty();
  return window;
}

int RunGame(eng::World& world, eng::DesktopSession& session, const eng::LaunchOptions& options,
            const std::function<bool()>& stop) {
  const bool wantShot = !options.screenshot.empty();
  if (wantShot && !session.Draws()) {
    const std::string why = options.headless ? "--headless draws nothing" : session.Error();
    std::fprintf(stderr, "game: --screenshot %s: no frame can be drawn (%s)\n", options.screenshot.c_str(), why.c_str());
    return 1;
  }
  const bool realTime = session.Mode() == eng::RenderHost::Mode::OnScreen;
  world.UseSteadyRealClock(realTime);
  eng::FramePacer pacer;
  eng::Image shot;
  bool haveShot = false;
  for (long frame = 0; !stop() && !world.QuitRequested(); ++frame) {
    // Tested before the frame runs, so a count of 0 runs nothing and a wanted screenshot then ends
    // in "no frame was drawn".
    if (options.frames && frame >= *options.frames) break;
    eng::FrameStep step{kFixedStep, kFixedStep};
    if (realTime) {
      const float delta = pacer.NextDelta(world.GetTime().TargetFrameRate());
      step = {delta, delta};
    }
    // Without a frame count the run may end at any frame, so each one is kept until the next.
    const bool capture = wantShot && (!options.frames || frame + 1 == *options.frames);
    // A frame that reports false leaves haveShot alone, so an earlier successful capture still
    // counts.
    if (session.RunFrame(step, capture ? &shot : nullptr) && capture) haveShot = true;
  }
  eng::Log::Info("game stopped after ", world.GetTime().FrameCount(), " frames");
  if (!wantShot) return 0;
  std::string error;
  if (!haveShot) error = "no frame was drawn";
  else if (shot.WritePng(options.screenshot, error)) {
    eng::Log::Info("screenshot written to ", options.screenshot);
    return 0;
  }
  std::fprintf(stderr, "game: --screenshot %s: %s\n", options.screenshot.c_str(), error.c_str());
  return 1;
}

}  // namespace game
