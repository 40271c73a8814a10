#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CallbackList.h"
#include "engine/ui/UISystem.h"

namespace mv::ui {

// Reports, each frame, the hit area under the screen point where this object stands: a list's
// centre mark tells which item sits at the centre.
class UICenterHelper : public eng::Component {
 public:
  eng::CallbackList<eng::SceneObject&> onCenterUpdate;  // the hit area's object, each frame
  eng::Handle<eng::SceneObject> last;                   // the last hit's object
  std::optional<eng::UISystem::Hit> hit;                // the last hit
  eng::Handle<eng::Camera> cam;  // the first camera below the object's root, on the first frame

  template <class S>
  static void Describe(S&) {}

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace mv::ui
