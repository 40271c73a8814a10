/*
 * Places a text at a world point's screen position, then raises it by moving its anchor. Begin
 * projects the point once, so the text does not follow a target that moves later; OnFrame changes
 * only the vertical offset. Without an anchor nothing is placed or raised, but the time still
 * counts.
 */
#include "ui/TweenTextPosition.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "framework/debug/GlobalReference.h"
#include "player/seams/IInLevelUIHelper.h"

namespace mv::ui {

void TweenTextPosition::Begin(const eng::SceneObject& target) { Begin(target.Position()); }

void TweenTextPosition::Begin(const eng::Vector3& worldPosition) {
  begin = true;
  acc = 0.0f;
  eng::World& world = GetWorld();
  // Over the HUD: beside the aim cross, so the text draws with the HUD's widgets.
  auto* hud = world.GetService<qJ::IInLevelUIHelper>();
  if (eng::SceneObject* cross = hud ? hud->AimPointCross() : nullptr; cross && cross->Parent())
    Owner().SetParent(cross->Parent(), false);
  if (!anchor) return;
  anchor->SetEnabled(true);
  anchor->runOnlyOnce = false;
  anchor->side = eng::UIAnchor::Side::BottomLeft;
  qJ::GlobalReference* scene = qJ::GlobalReference::Instance();
  eng::Camera* eye =
      scene && scene->camScene ? scene->camScene->GetComponent<eng::Camera>() : nullptr;
  if (!eye) return;
  const eng::Vector3 screen = eye->WorldToScreenPoint(worldPosition);
  // Pixels become fractions of the screen, measured from the bottom left: x 480 on a screen 1920
  // wide gives 0.25.
  anchor->relativeOffset = {screen.x / static_cast<float>(world.Screen().width),
                            screen.y / static_cast<float>(world.Screen().height)};
}

void TweenTextPosition::OnFrame() {
  if (!begin) return;
  const float dt = GetWorld().GetTime().DeltaTime();
  acc += dt;
  if (anchor) anchor->relativeOffset.y += kRisePerSecond * dt;
}

}  // namespace mv::ui
