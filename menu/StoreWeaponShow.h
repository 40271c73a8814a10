#pragma once
#include <map>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIWidget.h"
#include "framework/singleton/SingletonScript.h"

namespace Database::PMConfig {
struct WeaponBean;
}

namespace mv::ui {

// The menu's turning 3-D model of the chosen weapon, behind the weapon and upgrade screens. Each
// weapon's model is made once per menu-scene life from the weapon's own template and parked in
// the scene's "WeaponContainer"; the preview camera "GunCamera" paints a backdrop and the models'
// layer into the screen's preview area. A drag across that area turns the container. Weak phones
// show nothing here (the screens show a flat picture instead).
class StoreWeaponShow : public qJ::SingletonScript<StoreWeaponShow> {
 public:
  static constexpr const char* kContainer = "WeaponContainer";
  static constexpr const char* kCamera = "GunCamera";
  static constexpr const char* kUpgradeEffect = "Texiao/gun_update";
  static constexpr int kDepthFrames = 60;  // frames the depth is held after a change

  std::map<std::string, eng::Handle<eng::SceneObject>> guns;  // by StringID, made once
  eng::Handle<eng::SceneObject> currentGun;
  eng::Handle<eng::SceneObject> container;
  eng::Vector3 containerOriginPos{-101, 0, 0};  // x below -100: not captured yet
  eng::Vector3 pistolPos{-0.2f, 0, -0.3f};
  eng::Handle<eng::SceneObject> partileUpgrade;
  eng::Handle<eng::Camera> gunCamera;
  eng::Handle<eng::UIWidget> viewArea;  // where the camera draws; none: the whole screen

  template <class S>
  static void Describe(S&) {}

  void ShowWeapon(const Database::PMConfig::WeaponBean& bean);
  void Hide();
  // Turns the container about its vertical axis by the drag's horizontal movement.
  void OnDragGun(eng::SceneObject& object, eng::Vector2 delta);
  void Upgrade();
  void HideDepth();
  void ShowDepth(int depth);
  eng::Camera* GunCamera();
  // The preview draws into this widget's place on the screen, following it every frame.
  void SetViewArea(eng::UIWidget* area) { viewArea = area; }

 protected:
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  eng::Routine SetDepth(int depth);
  void StartDepth(int depth);
};

}  // namespace mv::ui
