#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace eng {
class Camera;
}

namespace mv::ui {

// The root of the page system: the object "UI Root", kept across scene loads on the "UI"
// layer, with its own orthographic UI camera and three sub-roots that pages go under. Built on
// first use (an existing "UI Root" is reused and completed); once its component is destroyed,
// the next Instance builds a new one. The screens of each scene have their own layout and do not
// use it.
class KTUIRoot : public eng::Component {
 public:
  static constexpr const char* kRootName = "UI Root";
  static constexpr const char* kCameraName = "Camera";
  static constexpr int kManualHeight = 720;  // UI units of screen height
  static constexpr float kCameraDepth = 10.0f;

  eng::Handle<eng::SceneObject> root;        // "UI Root"
  eng::Handle<eng::SceneObject> fixedRoot;   // "FixedRoot": pages kept across scene loads
  eng::Handle<eng::SceneObject> normalRoot;  // "NormalRoot": a scene's ordinary pages
  eng::Handle<eng::SceneObject> popupRoot;   // "PopupRoot": a scene's dialogue pages
  eng::Handle<eng::Camera> uiCamera;         // on the child "Camera"

  // The root of the current world, built when there is none.
  static KTUIRoot& Instance();
  // The root when one is built; nothing is made.
  static KTUIRoot* Existing();
  // The root object and the UI camera's object become active or inactive together.
  static void SetActive(bool active);
  // A new object "Root" under `parent`, kept across scene loads, on the "UI" layer, scale 1.
  static eng::SceneObject& CreateSubPanelForRoot(eng::SceneObject& parent);

 private:
  static KTUIRoot& InitRoot();
};

}  // namespace mv::ui
