#pragma once
#include <any>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace mv::ui {

// A video button of the older wrapper: placed on a button by a scene, it takes over the
// button's clicks and starts the wrapper's video of its key when one is ready.
class VantorAdsAdapter : public eng::Component {
 public:
  std::string key;
  eng::Handle<eng::UISprite> btn;
  eng::Handle<eng::UILabel> free, count;
  eng::Handle<eng::UISprite> icon;
  std::string normalSprite = "btn_vantorads";
  std::string pressedSprite = "btn_vantorads_P";

  template <class S>
  static void Describe(S& s) {
    s.Field("key", &VantorAdsAdapter::key).Field("btn", &VantorAdsAdapter::btn);
    s.Field("free", &VantorAdsAdapter::free).Field("count", &VantorAdsAdapter::count);
    s.Field("icon", &VantorAdsAdapter::icon).Field("normalSprite", &VantorAdsAdapter::normalSprite);
    s.Field("pressedSprite", &VantorAdsAdapter::pressedSprite);
  }

  void OnVideoClick(eng::SceneObject& go, const std::any& obj);

 protected:
  void OnFirstFrame() override;
};

}  // namespace mv::ui
