/*
 * Add appends a record that ties a marker to an object, and Place walks the records to turn each
 * object's position into a fraction of the screen. That fraction goes to the marker's anchor or,
 * without an anchor, through the UI camera into a position. Remove and Place hide markers but
 * leave their records in the list, so handles are tested before use.
 */
#include "ui/WorldObjectUIManager.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UICamera.h"
#include "framework/debug/GlobalReference.h"
#include "ui/UIManager.h"

namespace mv::ui {

void WorldObjectUIManager::Add(eng::SceneObject& obj, eng::SceneObject& ui, eng::Vector2 offset) {
  UIManager* hud = UIManager::Instance();
  // Without a HUD, an aim cross or a parent above the cross, the marker keeps the parent it came
  // with and is still recorded.
  if (eng::SceneObject* cross = hud && hud->aimPointCross ? hud->aimPointCross.Get() : nullptr;
      cross && cross->Parent())
    ui.SetParent(cross->Parent(), false);
  ui.SetLocalScale({1, 1, 1});
  records.push_back({eng::Handle<eng::SceneObject>(&obj),
                     eng::Handle<eng::SceneObject>(&ui),
                     {offset.x, offset.y, 0.0f}});
}

// An object added twice has two records, and both markers go off. Place skips inactive markers, so
// they stay hidden until other code activates them.
void WorldObjectUIManager::Remove(const eng::SceneObject& obj) {
  for (Record& record : records)
    if (record.worldObj.Get() == &obj && record.ui) record.ui->SetActive(false);
}

void WorldObjectUIManager::Place() {
  qJ::GlobalReference* refs = qJ::GlobalReference::Instance();
  eng::Camera* eye = refs && refs->camScene ? refs->camScene->GetComponent<eng::Camera>() : nullptr;
  // Without a scene camera the markers stay where they were last put.
  if (!eye) return;
  const eng::ScreenInfo& screen = GetWorld().Screen();
  UIManager* hud = UIManager::Instance();
  eng::UICamera* uiCamera = hud ? hud->UiCamera() : nullptr;
  for (Record& record : records) {
    if (!record.ui) continue;
    if (!record.worldObj || !record.worldObj->ActiveInHierarchy() ||
        record.worldObj->IsBeingDestroyed()) {
      record.ui->SetActive(false);
      continue;
    }
    if (!record.ui->ActiveSelf()) continue;  // kept hidden by its owner
    const eng::Vector3 p = eye->WorldToScreenPoint(record.worldObj->Position() + record.offset);
    // Behind the camera the projection mirrors: such a marker waits out of sight instead.
    record.behind = p.z <= 0.0f;
    // On a 1920 by 1080 screen, a point at pixel (960, 270) becomes (0.5, 0.25).
    const eng::Vector2 at = record.behind ? kOutOfSight
                                          : eng::Vector2{p.x / static_cast<float>(screen.width),
                                                         p.y / static_cast<float>(screen.height)};
    if (eng::UIAnchor* anchor = record.ui->GetComponent<eng::UIAnchor>()) {
      anchor->relativeOffset = at;
      // The offset changes as the object or camera moves, so the anchor must not stop after one
      // run.
      anchor->runOnlyOnce = false;
    } else if (uiCamera) {
      // Back from fractions to pixels: on a screen 1920 wide, the out-of-sight x of -10 becomes
      // -19200.
      eng::Vector3 world =
          uiCamera->ScreenToWorldPoint({at.x * static_cast<float>(screen.width),
                                        at.y * static_cast<float>(screen.height), 0.0f});
      world.z = 0.0f;
      record.ui->SetPosition(world);
    }
  }
}

}  // namespace mv::ui
