#pragma once
#include "engine/ui/TweenMix.h"
#include "engine/ui/UITweener.h"

namespace eng {

// A tween between two values of one type: the stock tweens say how to read and write theirs.
template <class T>
class ValueTween : public UITweener {
 public:
  T from{};
  T to{};

  // The driven value, read and written directly.
  virtual T Value() const = 0;
  virtual void SetValue(const T& value) = 0;

  void SetStartToCurrentValue() { from = Value(); }
  void SetEndToCurrentValue() { to = Value(); }
  void SetCurrentValueToStart() { SetValue(from); }
  void SetCurrentValueToEnd() { SetValue(to); }

 protected:
  void OnUpdate(float factor, bool) override { SetValue(TweenMix(from, to, factor)); }

  // Begin for a tween to a target value from wherever the value stands now.
  template <class Tween>
  static Tween& BeginTo(SceneObject& object, float duration, const T& target) {
    Tween& t = UITweener::Prepare<Tween>(object, duration);
    t.from = t.Value();
    t.to = target;
    t.FinishIfInstant();
    return t;
  }
};

}  // namespace eng
