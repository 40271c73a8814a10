/*
 * Adds up the frame time during which the soldier's aim point lies in the central box, and shows
 * his role marker once the configured time is reached. OnFrame runs its guards from the shared
 * state inward: who holds the scan, whether that holder has died, whether identification is
 * wanted, then the box test. The static scanningId works as a lock between the identifiers, taken
 * in OnFrame and given back through Reset, OnRemove or a first frame.
 */
#include "level/actor/EnemyIdentifier.h"

#include "data/config/GlobalConfig.h"
#include "data/sound/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "level/LevelLoader.h"
#include "level/actor/SoldierAI.h"
#include "player/seams/IInLevelUIHelper.h"
#include "player/seams/ILevelMissionManager.h"

namespace qJ {

// The static id outlives the components, so a value left by an earlier level is cleared here;
// otherwise OnFrame would keep waiting for a holder that no longer exists.
void EnemyIdentifier::OnFirstFrame() {
  ai = eng::Handle<SoldierAI>(Owner().GetComponent<SoldierAI>());
  scanningId = -1;
}

bool EnemyIdentifier::IsSoldierDead() const { return !ai || ai->IsDead(); }

void EnemyIdentifier::SetScanSound(bool on) const {
  if (Database::SoundManager* sound = Database::SoundManager::Instance()) sound->TurnScanEnemey(on);
}

bool EnemyIdentifier::IsScan() const {
  const eng::Camera* camera = eng::Camera::Main();
  if (!camera) return false;
  // Example: on a 1000 by 500 screen the point must fall within x 465 to 535 and y 220 to 280.
  const eng::Vector3 point =
      camera->WorldToScreenPoint(Owner().Position() + eng::Vector3{0.0f, kAimHeight, 0.0f});
  const eng::Vector2 screen = camera->ScreenSize();
  if (screen.x <= 0.0f || screen.y <= 0.0f || point.z <= 0.0f) return false;  // behind the eye
  const float x = point.x / screen.x;
  const float y = point.y / screen.y;
  return x >= kBoxLeft && x <= kBoxRight && y >= kBoxBottom && y <= kBoxTop;
}

void EnemyIdentifier::OnRemove() {
  // Compared first, so that the removal of another soldier does not end a scan still under way.
  if (scanningId == id_) scanningId = -1;
}

void EnemyIdentifier::Reset() {
  if (auto* ui = GetWorld().GetService<IInLevelUIHelper>()) ui->StopLabelScan();
  scanningId = -1;
  affirmTime = 0.0f;
}

void EnemyIdentifier::OnFrame() {
  if (IsSoldierDead())
    if (auto* mission = GetWorld().GetService<ILevelMissionManager>();
        mission && mission->IsSucceed())
      SetScanSound(false);

  if (scanningId != -1 && scanningId != id_) return;  // another soldier is being scanned
  if (scanningId == id_ && IsSoldierDead()) {
    // Killed under the crosshair: the scan must not stay held by a dead soldier.
    SetScanSound(false);
    Reset();
    return;
  }
  const LevelLoader* loader = LevelLoader::Existing();
  if (isIdentified || !loader || !loader->IsNeedIdentifyEnemy()) return;
  if (Owner().CompareTag("Friend") || IsSoldierDead()) return;

  if (IsScan()) {
    SetScanSound(true);
    scanningId = id_;
    affirmTime += GetWorld().GetTime().DeltaTime();
    if (auto* ui = GetWorld().GetService<IInLevelUIHelper>())
      ui->UpdateLableScan(Owner(), affirmTime, ai->IsMustKill());
    // Returning here keeps the lock and the time gathered for the next frame; at the full time the
    // code runs on to the release below.
    if (affirmTime < Database::GlobalConfig::Instance().enemyIdentifyTime) return;
    ai->SetRoleWarn();
    isIdentified = true;
  }
  SetScanSound(false);
  Reset();
}

}  // namespace qJ
