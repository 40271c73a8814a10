#pragma once
#include "engine/ui/CallbackList.h"
#include "engine/ui/UIProgressBar.h"

namespace eng {

class SceneObject;

// A progress bar the player sets: pressing or dragging the background puts the value under the
// pointer; dragging the thumb moves it by the pointer's travel from where it was grabbed.
class UISlider : public UIProgressBar {
 public:
  CallbackList<> onDragFinished;   // when the pointer lets go

  template <class S>
  static void Describe(S& s) {
    UIProgressBar::Describe(s);
  }

  // The value under the current event's pointer.
  float ValueAtLastTouch() const;

 protected:
  // Wires the background (its object when it has a hit area, else this one) and the thumb (when
  // it has a hit area and is not the foreground) to the handlers below.
  void OnStart() override;
  virtual void OnPressBackground(SceneObject& object, bool pressed);
  virtual void OnDragBackground(SceneObject& object, Vector2 delta);
  virtual void OnPressForeground(SceneObject& object, bool pressed);
  virtual void OnDragForeground(SceneObject& object, Vector2 delta);
  // Starts listening to the press and drag of an object as background or foreground.
  void Listen(SceneObject& object, bool foreground);
  void TakeCurrentCamera();

  float dragOffset_ = 0.0f;   // value minus the value under the pointer, when the thumb was grabbed
};

}  // namespace eng
