#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace eng {
class TweenPosition;
class TweenRotation;
}  // namespace eng

namespace qJ {

// A slow browsing camera: on its first frame (with both ends set) it makes sure its object has
// a camera and swings the `from` object to the `to` object's world position and angles and
// back, 28 s each way, without end.
class CameraOrbitBrowse : public eng::Component {
 public:
  static constexpr float kLegSeconds = 28.0f;  // one way of the swing

  eng::Handle<eng::SceneObject> from;             // set in the scene; the object that moves
  eng::Handle<eng::SceneObject> to;               // set in the scene; the far end of the swing
  eng::Handle<eng::TweenPosition> tweenPosition;  // on `from` once the swing started
  eng::Handle<eng::TweenRotation> tweenRotation;

  template <class S>
  static void Describe(S& s) {
    s.Field("from", &CameraOrbitBrowse::from).Field("to", &CameraOrbitBrowse::to);
  }

 protected:
  void OnEnable() override;
  void OnFirstFrame() override;

 public:
  // Starts the swing of `start` toward `end`; the camera argument is not needed.
  void SetOrbit(eng::SceneObject* camera, eng::SceneObject& start, eng::SceneObject& end);
};

}  // namespace qJ
