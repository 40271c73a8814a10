#include "engine/desktop/DesktopSession.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/desktop/UiOverlay.h"
#include "engine/desktop/WindowInput.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleDrawing.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/UISystem.h"

namespace eng {

DesktopSession::DesktopSession(World& world, const RenderHost::Options& options)
    : world_(world), host_(RenderHost::Open(options)) {
  UISystem& ui = UISystem::Install(world);
  RenderSystem& render = RenderSystem::Install(world, host_.GetRenderer());
  if (const Window* window = host_.GetWindow()) {
    world.Screen().width = static_cast<int>(std::lround(window->Size().x));
    world.Screen().height = static_cast<int>(std::lround(window->Size().y));
  } else {
    world.Screen().width = options.width;
    world.Screen().height = options.height;
  }
  // Headless runs keep the kit's fixed text measure: they need no font and lay out the same
  // on every machine.
  if (Draws()) UiOverlay::Install(world, render, ui);
  if (Draws()) ParticleDrawing::Install(world, render);
}

DesktopSession::~DesktopSession() {
  // The render system and the text measure hold the renderer, which goes with this session.
  world_.SetService<RenderSystem>(nullptr);
  if (UISystem* ui = UISystem::Of(world_)) ui->SetTextMeasure(nullptr);
}

bool DesktopSession::RunFrame(const FrameStep& step, Image* capture) {
  Window* window = host_.GetWindow();
  if (window) WindowInput::Apply(window->PollEvents(), world_, Input::Install(world_));
  world_.RunFrame(step);
  if (!window) return capture == nullptr;
  const bool read = capture == nullptr || window->ReadPixels(*capture);
  window->Present();
  return read;
}

}  // namespace eng
