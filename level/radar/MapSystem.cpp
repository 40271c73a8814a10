/*
 * Keeps two parallel lists, tracked enemies and their icon anchors, and turns world positions into
 * anchor offsets on a timer. Enemies enter through AddIcon, from the first-frame sweep of living
 * bots or by a direct call, and leave through RemoveIcon. Both change the two lists together,
 * because Refresh pairs them by index. OnFrame only advances the timer; Refresh reads the player
 * and the camera and stores what RadarOffset computes.
 */
#include "level/radar/MapSystem.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/UIWidget.h"
#include "framework/debug/GlobalReference.h"
#include "framework/helpers/SceneObjectHelper.h"
#include "level/LevelLoader.h"
#include "level/WorldSeat.h"
#include "level/radar/MapPlayer.h"
#include "level/wave/FreeAI.h"
#include "level/wave/FreeAIManager.h"
#include "player/motor/PlayerMotor.h"

namespace qJ {

void MapSystem::OnCreate() {
  SingletonBehaviour::OnCreate();
  WorldSeat::Take<IMapSystem>(GetWorld(), this);
}

void MapSystem::OnRemove() {
  WorldSeat::Leave<IMapSystem>(GetWorld(), this);
  SingletonBehaviour::OnRemove();
}

void MapSystem::OnFirstFrame() {
  if (const PlayerMotor* motor = PlayerMotor::Instance()) player = &motor->Owner();
  // With no loader the radar stays shown; only a level known to be of another type hides it.
  const LevelLoader* level = LevelLoader::Existing();
  if (level && level->GetCurrentLevelInfo().type != LevelType::ZombieMode) {
    Hide();
    return;
  }
  // The wave may have been built before the HUD that holds the radar.
  if (const FreeAIManager* bots = FreeAIManager::Existing())
    for (const auto& bot : bots->list)
      if (bot && !bot->IsDead()) AddIcon(bot->Owner());
}

void MapSystem::AddIcon(eng::SceneObject& owner) {
  // RemoveIcon drops only the first match, so a second entry for the same enemy would outlive its
  // removal.
  for (const auto& enemy : enemies)
    if (enemy.Get() == &owner) return;
  eng::SceneObject* icon = SceneObjectHelper::Initiate(kIconTemplate);
  if (!icon) {
    eng::Log::Warning("radar: no icon template '", kIconTemplate, "'; '", owner.Name(),
                      "' is not shown");
    return;
  }
  icon->SetParent(&Owner(), false);
  auto& anchor = icon->GetOrAddComponent<eng::UIAnchor>();
  anchor.container = eng::Handle<eng::SceneObject>(&Owner());
  anchor.side = eng::UIAnchor::Side::Center;
  // Refresh keeps rewriting the offset, so the anchor has to go on applying it.
  anchor.runOnlyOnce = false;
  anchor.relativeOffset = {};
  const auto* radar = Owner().GetComponent<eng::UIWidget>();
  if (auto* widget = icon->GetComponent<eng::UIWidget>(); widget && radar)
    widget->SetDimensions(static_cast<int>(std::lround(radar->Width() * kIconSize)),
                          static_cast<int>(std::lround(radar->Height() * kIconSize)));
  icon->GetOrAddComponent<MapPlayer>().rotateTarget = eng::Handle<eng::SceneObject>(&owner);
  enemies.emplace_back(&owner);
  icons.emplace_back(&anchor);
}

void MapSystem::RemoveIcon(eng::SceneObject& owner) {
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    if (enemies[i].Get() != &owner) continue;
    // Once out of the lists the icon is no longer reached by Refresh, so the parked offset holds.
    if (icons[i]) icons[i]->relativeOffset = kParked;
    enemies.erase(enemies.begin() + static_cast<std::ptrdiff_t>(i));
    icons.erase(icons.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

void MapSystem::Hide() { Owner().SetActive(false); }

eng::Vector2 MapSystem::RadarOffset(const eng::Vector3& enemy, const eng::Vector3& from,
                                    float cameraYaw) {
  // World units become radar fractions: 10 units give 10 / 20 * 0.5 = 0.25, and 20 units land on
  // the rim.
  float dx = (enemy.x - from.x) / MaxSize * kRadius;
  float dz = (enemy.z - from.z) / MaxSize * kRadius;
  const float r = std::hypot(dx, dz);
  if (r > kRadius) {
    // Scaling both parts by the same factor keeps the direction: 40 units along x give dx 1.0,
    // which shrinks to 0.5.
    dx *= kRadius / r;
    dz *= kRadius / r;
  }
  // Undoing the camera's yaw brings its forward direction onto +z, the radar's up: at yaw 90, an
  // offset of 0.25 along x becomes (0, 0.25).
  const eng::Vector3 turned =
      eng::Quaternion::Euler(0.0f, -cameraYaw, 0.0f) * eng::Vector3{dx, 0.0f, dz};
  return {turned.x, turned.z};
}

void MapSystem::OnFrame() {
  if (timeAcc.Update(GetWorld().GetTime().DeltaTime())) Refresh();
}

void MapSystem::Refresh() {
  // The player may appear after the first frame, so an empty handle is looked up again; until it
  // is found the icons keep their places.
  if (!player)
    if (const PlayerMotor* motor = PlayerMotor::Instance()) player = &motor->Owner();
  if (!player) return;
  const GlobalReference* refs = GlobalReference::Instance();
  const float yaw = refs && refs->camScene ? refs->camScene->EulerAngles().y : 0.0f;
  for (std::size_t i = 0; i < enemies.size(); ++i)
    if (enemies[i] && icons[i])
      icons[i]->relativeOffset = RadarOffset(enemies[i]->Position(), player->Position(), yaw);
}

}  // namespace qJ
