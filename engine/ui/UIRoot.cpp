/*
 * Turns the screen's pixel height, or a fixed height, into the uniform scale of the root object,
 * and keeps the root listed with the UI system from creation to removal.
 */
#include "engine/ui/UIRoot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/UISystem.h"

namespace eng {

int UIRoot::ActiveHeight() const {
  if (scalingStyle == Scaling::FixedSize) return std::max(1, manualHeight);
  const int screen = GetWorld().Screen().height;
  // The upper limit is raised to the minimum first, since std::clamp needs ordered limits: minimum
  // 800 with maximum 600 gives 800.
  return std::max(1, std::clamp(screen, minimumHeight, std::max(minimumHeight, maximumHeight)));
}

float UIRoot::PixelSizeAdjustment() const {
  const int screen = std::max(1, GetWorld().Screen().height);
  return static_cast<float>(ActiveHeight()) / static_cast<float>(screen);
}

void UIRoot::UpdateScale() {
  // 720 units give 2 / 720, about 0.00278.
  const float s = 2.0f / static_cast<float>(ActiveHeight());
  const Vector3 current = Owner().LocalScale();
  if (std::fabs(current.x - s) > 1e-9f || std::fabs(current.y - s) > 1e-9f || std::fabs(current.z - s) > 1e-9f)
    Owner().SetLocalScale({s, s, s});
}

void UIRoot::OnCreate() {
  UpdateScale();
  if (UISystem* ui = UISystem::Of(GetWorld())) ui->AddRoot(*this);
}

void UIRoot::OnRemove() {
  if (UISystem* ui = UISystem::Of(GetWorld())) ui->RemoveRoot(*this);
}

}  // namespace eng
