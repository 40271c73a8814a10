#pragma once
#include <functional>

#include "engine/render/RenderHost.h"

namespace eng {
class DesktopSession;
class World;
struct LaunchOptions;
}  // namespace eng

namespace game {

inline constexpr const char* kWindowTitle = "Lone Soldier";
inline constexpr float kFixedStep = 1.0f / 60.0f;  // seconds a frame advances off screen

// The window the command line asks for: 1280 x 720 with the game's title, on screen when a
// display is there, offscreen for a screenshot without one, none with --headless.
eng::RenderHost::Options WindowOptions(const eng::LaunchOptions& options);

// Runs the game's frames until it quits (closing the window is one way), `stop` says so, or
// `options.frames` have run. In a window the world runs on the steady real clock with each
// frame's real time, paced to the game's target frame rate; offscreen and headless runs advance
// fixed 60 Hz steps, the same on every run. With --screenshot the last frame drawn is written
// there as a PNG. Returns the process's exit code: 1 when the screenshot cannot be had.
int RunGame(eng::World& world, eng::DesktopSession& session, const eng::LaunchOptions& options,
            const std::function<bool()>& stop);

}  // namespace game
