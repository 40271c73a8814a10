/*
 * Makes a scene button's click start the wrapper's video, checking at each press that the key is
 * available and a video is ready.
 */
#include "ui/VantorAdsAdapter.h"

#include "engine/core/SceneObject.h"
#include "platform/bridge/VantorAds.h"
#include "ui/ZeddoClick.h"

namespace mv::ui {

void VantorAdsAdapter::OnFirstFrame() {
  if (btn)
    if (auto* click = btn->Owner().GetComponent<ZeddoClick>()) {
      // Listeners already on the button go first, so they don't run beside this one.
      click->ClearListener();
      click->onClick.Add(
          [this](eng::SceneObject& go, const std::any& obj) { OnVideoClick(go, obj); });
    }
  qJ::VantorAds::Instance();
}

void VantorAdsAdapter::OnVideoClick(eng::SceneObject&, const std::any&) {
  if (qJ::VantorAds::IsKeyAvailable(key) && qJ::VantorAds::IsVantorAdsReady())
    qJ::VantorAds::Instance().ShowVantorAds(key);
}

}  // namespace mv::ui
