#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CallbackList.h"

namespace eng {

class SceneObject;
class UIScrollView;

// Sits on the object holding a scroll view's items (its direct children) and keeps one of them
// centred: after each drag (and on its first frame) it springs the scroll view so that the item
// nearest the clip region's centre comes to the centre.
class UICenterOnChild : public Component {
 public:
  float springStrength = 8.0f;
  CallbackList<SceneObject&> onCenter;   // when it starts centring an item
  CallbackList<> onFinished;             // when the spring arrives

  template <class S>
  static void Describe(S& s) {
    s.Field("springStrength", &UICenterOnChild::springStrength);
  }

  // The item centred last (or being centred).
  SceneObject* CenteredObject() const { return centered_.Get(); }
  // Centres the active item nearest the region's centre (ahead of the momentum).
  void Recenter();
  // Centres this item.
  void CenterOn(SceneObject& item);
  UIScrollView* ScrollView() const;

 protected:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnRemove() override;

 private:
  Handle<SceneObject> centered_;
  Handle<UIScrollView> hooked_;  // the scroll view whose drag-finished list calls Recenter
  int hookId_ = 0;
};

}  // namespace eng
