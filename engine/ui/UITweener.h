#pragma once
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CallbackList.h"
#include "engine/ui/KeyframeCurve.h"

namespace eng {

// The base of tweens: a factor runs from 0 to 1 (or back) over `duration` seconds while the
// component is enabled, shaped by the curve, and a subclass applies it to a value. Once stops
// at the end and runs the finish list; Loop starts over; PingPong turns around. Tweens run on
// the kit's real-time clock unless `ignoreTimeScale` is off (then on game time, standing still
// at time scale 0); the default is real time, so tweens added at run time keep moving while
// the game is paused.
class UITweener : public Component {
 public:
  enum class Style { Once, Loop, PingPong };

  Style style = Style::Once;
  KeyframeCurve animationCurve = KeyframeCurve::Linear();
  float duration = 1.0f;               // seconds for one run from 0 to 1
  bool ignoreTimeScale = true;         // real time (true) or game time
  CallbackList<> onFinished;           // when a Once run ends; AddOnce entries run once

  template <class S>
  static void Describe(S& s) {
    s.Field("style", &UITweener::style).Field("animationCurve", &UITweener::animationCurve);
    s.Field("duration", &UITweener::duration).Field("ignoreTimeScale", &UITweener::ignoreTimeScale);
  }

  // --- state ---
  float TweenFactor() const { return factor_; }
  void SetTweenFactor(float factor);
  bool PlaysForward() const { return direction_ > 0.0f; }
  // Factor change per second, signed by the direction.
  float AmountPerDelta() const;

  // --- operations ---
  // Runs forward (0 → 1) or backward, and enables the tween.
  void Play(bool forward = true);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // Back to the start of the current direction, applied at once.
  void ResetToBeginning();
  // Applies a factor without advancing (the curve applied).
  void Sample(float factor, bool isFinished);

  // The object's tween of type T (added when missing), set for one forward run over `duration`
  // with a straight curve; a duration of 0 or less puts it at its end at once and disables it.
  template <class T>
  static T& Begin(SceneObject& object, float duration) {
    T& t = Prepare<T>(object, duration);
    t.FinishIfInstant();
    return t;
  }

 protected:
  void OnFrame() override;
  // Applies the shaped factor to the driven value.
  virtual void OnUpdate(float factor, bool isFinished) = 0;

  // Begin without the instant finish, for subclasses that set their values in between.
  template <class T>
  static T& Prepare(SceneObject& object, float duration) {
    T* t = object.GetComponent<T>();
    if (!t) t = &object.AddComponent<T>();
    t->factor_ = 0.0f;
    t->direction_ = 1.0f;
    t->duration = duration;
    t->style = Style::Once;
    t->animationCurve = KeyframeCurve::Linear();
    t->SetEnabled(true);
    return *t;
  }
  void FinishIfInstant();

 private:
  float factor_ = 0.0f;
  float direction_ = 1.0f;
};

}  // namespace eng
