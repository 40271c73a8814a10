/*
 * Projects the object's position through its camera each frame, casts into the UI at that point
 * and hands the object found to the listeners.
 */
#include "ui/UICenterHelper.h"

namespace mv::ui {

void UICenterHelper::OnFirstFrame() {
  cam = Owner().Root().GetComponentInChildren<eng::Camera>(true);
}

void UICenterHelper::OnFrame() {
  // With no listeners the cast is skipped, and hit and last keep their old values, as they do on a
  // miss.
  if (!cam || onCenterUpdate.Empty()) return;
  const eng::UISystem* ui = eng::UISystem::Of(GetWorld());
  if (!ui) return;
  const eng::Vector3 screen = cam->WorldToScreenPoint(Owner().Position());
  std::optional<eng::UISystem::Hit> found = ui->Raycast({screen.x, screen.y});
  if (!found || !found->object) return;
  hit = found;
  last = found->object;
  onCenterUpdate.Invoke(*found->object);
}

}  // namespace mv::ui
