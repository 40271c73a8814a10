/*
 * Builds the UI hierarchy for a world and finds it again through that world's singleton slot.
 * Instance returns the component in the slot or runs InitRoot, which reuses or creates the root
 * and camera objects, sets them up and adds the three sub-roots. Existing is the lookup for
 * callers that must not trigger a build.
 */
#include "page/KTUIRoot.h"

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "framework/singleton/SingletonSlots.h"

namespace mv::ui {
namespace {

constexpr int kDepthOnly = 1;  // the camera's clear mode: depth only, over the scene

qJ::SingletonSlots::Slot& Slot(eng::World& world) { return qJ::SingletonSlots::Of(world).For<KTUIRoot>(); }

// Kept across scene loads, on the "UI" layer.
void MakeUiObject(eng::SceneObject& object) {
  object.GetWorld().KeepAcrossLoads(object);
  object.SetLayer(eng::Layers::kUI);
}

}  // namespace

KTUIRoot* KTUIRoot::Existing() {
  eng::World* world = eng::World::Current();
  return world ? static_cast<KTUIRoot*>(Slot(*world).component.Get()) : nullptr;
}

KTUIRoot& KTUIRoot::Instance() {
  if (KTUIRoot* existing = Existing()) return *existing;
  return InitRoot();
}

void KTUIRoot::SetActive(bool active) {
  // Goes through Instance, so even switching off builds the root when there is none.
  KTUIRoot& ui = Instance();
  if (ui.root) ui.root->SetActive(active);
  if (ui.uiCamera) ui.uiCamera->Owner().SetActive(active);
}

eng::SceneObject& KTUIRoot::CreateSubPanelForRoot(eng::SceneObject& parent) {
  eng::SceneObject& panel = parent.GetWorld().CreateObject("Root", &parent);
  MakeUiObject(panel);
  panel.SetLocalScale({1, 1, 1});
  return panel;
}

KTUIRoot& KTUIRoot::InitRoot() {
  eng::World& world = *eng::World::Current();
  eng::SceneObject* object = world.Find(kRootName);
  if (!object) object = &world.CreateObject(kRootName);
  MakeUiObject(*object);

  KTUIRoot& ui = object->GetOrAddComponent<KTUIRoot>();
  // From here on Existing finds this component and Instance no longer builds.
  Slot(world).component = &ui;
  ui.root = object;
  auto& scaling = object->GetOrAddComponent<eng::UIRoot>();
  scaling.scalingStyle = eng::UIRoot::Scaling::FixedSize;
  scaling.manualHeight = kManualHeight;
  scaling.UpdateScale();

  eng::SceneObject* cameraObject = object->FindChild(kCameraName);
  if (!cameraObject) cameraObject = &world.CreateObject(kCameraName, object);
  MakeUiObject(*cameraObject);
  cameraObject->SetParent(object, false);
  cameraObject->SetLocalPosition({0, 0, 0});
  cameraObject->SetLocalScale({1, 1, 1});
  cameraObject->SetLocalRotation(eng::Quaternion::Identity());
  auto& camera = cameraObject->GetOrAddComponent<eng::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 1.0f;
  camera.clearFlags = kDepthOnly;
  // The mask has one bit per layer, so this camera draws only objects on the UI layer.
  camera.cullingMask = 1u << eng::Layers::kUI;
  // A negative near plane lets the orthographic view take in depths from 10 units behind the
  // camera to 10 in front of it.
  camera.nearClipPlane = -10.0f;
  camera.farClipPlane = 10.0f;
  camera.depth = kCameraDepth;
  ui.uiCamera = &camera;
  cameraObject->GetOrAddComponent<eng::UICamera>();

  const auto subRoot = [&](const char* name) {
    eng::SceneObject& panel = CreateSubPanelForRoot(*object);
    // CreateSubPanelForRoot names its object "Root", so the distinct name is given afterwards.
    panel.SetName(name);
    return eng::Handle<eng::SceneObject>(&panel);
  };
  ui.fixedRoot = subRoot("FixedRoot");
  ui.normalRoot = subRoot("NormalRoot");
  ui.popupRoot = subRoot("PopupRoot");
  return ui;
}

}  // namespace mv::ui
