#include "engine/ui/RegisterUiComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenHeight.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/TweenWidth.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UICenterOnClick.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIImageButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISpringPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"

namespace eng {

void RegisterUiComponents(ComponentRegistry& r) {
  r.Register<UIWidget>();
  r.Register<UILabel>();
  r.Register<UISprite>();
  r.Register<UIAtlas>();
  r.Register<UIPanel>();
  r.Register<UIRoot>();
  r.Register<UICamera>();
  r.Register<UIBoxCollider>();
  r.Register<UIEventListener>();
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
  r.Register<TweenPosition>();
  r.Register<TweenRotation>();
  r.Register<TweenScale>();
  r.Register<TweenAlpha>();
  r.Register<TweenColor>();
  r.Register<TweenWidth>();
  r.Register<TweenHeight>();
}

}  // namespace eng
