#include "engine/ui/RegisterUiComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UICenterOnClick.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIImageButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISpringPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"

namespace eng {

// The handle fields of these controls (labels, sprites, cameras, scroll views) need their types
// complete here, hence the includes beyond the registered types.
void RegisterUiControls(ComponentRegistry& r) {
  r.Register<UIButton>();
  r.Register<UIImageButton>();
  r.Register<UIProgressBar>();
  r.Register<UISlider>();
  r.Register<UIToggle>();
  r.Register<UIInput>();
  r.Register<UIScrollView>();
  r.Register<UIDragScrollView>();
  r.Register<UISpringPanel>();
  r.Register<UICenterOnChild>();
  r.Register<UICenterOnClick>();
  r.Register<UIAnchor>();
}

}  // namespace eng
