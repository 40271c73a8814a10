/*
 * A click goes to the centre-on-child above the item if one is found; when that one is disabled,
 * the click ends there without trying the scroll view.
 */
#include "engine/ui/UICenterOnClick.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISpringPanel.h"

namespace eng {

void UICenterOnClick::OnClick() {
  if (UICenterOnChild* center = Owner().GetComponentInParent<UICenterOnChild>()) {
    if (center->Enabled()) center->CenterOn(Owner());
    return;
  }
  if (UIScrollView* sv = Owner().GetComponentInParent<UIScrollView>())
    UISpringPanel::Begin(sv->Owner(), sv->PositionCentering(Owner().Position()), 6.0f);
}

}  // namespace eng
