/*
 * Registers nine component types, with the plain UIWidget alongside the label and sprite. Register
 * is instantiated for each type here, which compiles its fields, so the full headers are included
 * instead of forward declarations.
 */
#include "engine/ui/RegisterUiComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace eng {

void RegisterUiWidgets(ComponentRegistry& r) {
  r.Register<UIWidget>();
  r.Register<UILabel>();
  r.Register<UISprite>();
  r.Register<UIAtlas>();
  r.Register<UIPanel>();
  r.Register<UIRoot>();
  r.Register<UICamera>();
  r.Register<UIBoxCollider>();
  r.Register<UIEventListener>();
}

}  // namespace eng
