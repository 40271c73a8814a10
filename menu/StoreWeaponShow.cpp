/*
 * Shows a weapon model in the menu through a camera of its own. ShowWeapon makes a model on first
 * use, keeps it by StringID and hangs it under one shared container, which is what a drag turns
 * and what moves for pistols. OnLateFrame fits the camera's viewport to viewArea, while ShowDepth
 * and HideDepth set its depth and hold it for some frames. Where IsGoodPhone is false, showing,
 * dragging and the upgrade effect do nothing.
 */
#include "menu/StoreWeaponShow.h"

#include "data/tables/Weapon.h"
#include "data/tables/WeaponBean.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/UIGeometry.h"
#include "framework/helpers/GameLayers.h"
#include "framework/helpers/SceneObjectHelper.h"
#include "platform/bridge/BrumblePlatform.h"
#include "player/effects/ParticleHelper.h"
#include "player/weapon/PlayerDecor.h"

namespace mv::ui {
namespace {

using qJ::BrumblePlatform;
using qJ::SceneObjectHelper;

void OnPreviewLayer(eng::SceneObject& object) {
  SceneObjectHelper::SetLayer(object, qJ::GameLayers::Index(qJ::GameLayers::kUiController), true);
}

// Switches off the objects below as well, which is why Activate has to switch on the whole tree
// and not just its root.
void Deactivate(eng::SceneObject* object) {
  if (object) object->ForEachDescendant([](eng::SceneObject& o) { o.SetActive(false); });
}

void Activate(eng::SceneObject& object) {
  object.ForEachDescendant([](eng::SceneObject& o) { o.SetActive(true); });
}

}  // namespace

void StoreWeaponShow::OnCreate() {
  SingletonScript::OnCreate();
  if (!IsInstance()) return;
  container = GetWorld().Find(kContainer);
}

eng::Camera* StoreWeaponShow::GunCamera() {
  if (!gunCamera)
    if (eng::SceneObject* o = GetWorld().Find(kCamera)) gunCamera = o->GetComponent<eng::Camera>();
  return gunCamera.Get();
}

void StoreWeaponShow::ShowWeapon(const Database::PMConfig::WeaponBean& bean) {
  if (!BrumblePlatform::IsGoodPhone()) return;
  Deactivate(currentGun.Get());
  eng::SceneObject* gun = nullptr;
  if (auto found = guns.find(bean.StringID); found != guns.end()) gun = found->second.Get();
  // A cached handle can be empty once its model is gone; the model is then made again and the
  // entry overwritten.
  if (!gun) {
    gun = SceneObjectHelper::Initiate(std::string(qJ::PlayerDecor::kWeaponPrefix) + bean.StringID);
    if (!gun) return;  // the loader has named the missing template
    OnPreviewLayer(*gun);
    guns[bean.StringID] = gun;
  }
  currentGun = gun;
  if (!container) container = GetWorld().Find(kContainer);
  if (!container) return;
  // An x below -100 counts as not recorded yet. The home place is read before this method first
  // moves the container, so the pistol position is not mistaken for it; z is fixed at 0.2 whatever
  // the container had.
  if (containerOriginPos.x < -100) {
    const eng::Vector3 home = container->Position();
    containerOriginPos = {home.x, home.y, 0.2f};
  }
  gun->SetRotation(eng::Quaternion::Euler({0, -90, 0}));
  gun->SetParent(container.Get(), true);
  Activate(*gun);
  // Has to come after Activate, which has just switched on the whole tree, this helper object
  // included.
  if (eng::SceneObject* aim = gun->FindChild("CameraAim")) aim->SetActive(false);
  gun->SetLocalPosition({0, 0, 0});
  container->SetPosition(
      bean.WeaponType == Database::PMConfig::Weapon::kPistolType ? pistolPos : containerOriginPos);
  if (eng::SceneObject* point = gun->FindChild("AimPoint")) point->SetActive(false);
  Deactivate(gun->FindChild("Smoke_gun"));
}

void StoreWeaponShow::Hide() {
  Deactivate(currentGun.Get());
  if (partileUpgrade) partileUpgrade->SetActive(false);  // its sparkle ends with the screen
}

void StoreWeaponShow::OnDragGun(eng::SceneObject&, eng::Vector2 delta) {
  if (!BrumblePlatform::IsGoodPhone() || !currentGun || !container) return;
  // Only the horizontal part of the drag counts: a delta.x of 10 turns the container by -10 about
  // its own y axis.
  container->Rotate({0, -delta.x, 0}, eng::Space::Self);
}

void StoreWeaponShow::Upgrade() {
  if (!BrumblePlatform::IsGoodPhone()) return;
  if (!partileUpgrade) {
    partileUpgrade = SceneObjectHelper::Initiate(kUpgradeEffect);
    if (!partileUpgrade) return;
    OnPreviewLayer(*partileUpgrade);
  }
  partileUpgrade->SetActive(true);
  if (container) partileUpgrade->SetParent(container.Get(), true);
  partileUpgrade->SetPosition({0, 0, 0});
  qJ::ParticleHelper::Play(*partileUpgrade);
}

void StoreWeaponShow::HideDepth() { StartDepth(0); }

// Two depths are in use: 0 stays 0, and any other value, 5 or -3 alike, becomes 1.
void StoreWeaponShow::ShowDepth(int depth) { StartDepth(depth == 0 ? 0 : 1); }

void StoreWeaponShow::StartDepth(int depth) {
  eng::Camera* camera = GunCamera();
  if (camera) {
    camera->depth = static_cast<float>(depth);
    camera->SetEnabled(true);
  }
  // An earlier routine still running would write its old depth over the new one on its remaining
  // frames.
  StopAllRoutines();
  StartRoutine(SetDepth(depth));
}

eng::Routine StoreWeaponShow::SetDepth(int depth) {
  for (int i = 0; i < kDepthFrames; ++i) {
    // Yields before writing, as StartDepth has already set the depth for the current frame. The
    // camera is fetched again on each pass, so one that turns up late still gets the depth.
    co_yield nullptr;
    if (eng::Camera* camera = GunCamera()) camera->depth = static_cast<float>(depth);
  }
}

void StoreWeaponShow::OnLateFrame() {
  eng::Camera* camera = GunCamera();
  if (!camera) return;
  // The viewport is left as it was while the area is missing or hidden.
  if (!viewArea || !viewArea->Owner().ActiveInHierarchy()) return;  // keeps the last place
  const eng::ScreenRect rect = eng::UIGeometry::ViewportOf(*viewArea.Get());
  camera->viewportX = rect.x, camera->viewportY = rect.y;
  camera->viewportWidth = rect.width, camera->viewportHeight = rect.height;
}

}  // namespace mv::ui
