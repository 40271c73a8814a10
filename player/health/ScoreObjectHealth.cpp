/*
 * Runs a destructible score object from set-up to death. OnFirstFrame loads the explosion template
 * that DeadExec later copies, and InitBloodBar puts a marker and a bar over the object. DeadExec
 * replaces the base death instead of extending it, so the score, blast, sound and kill count all
 * come from here.
 */
#include "player/health/ScoreObjectHealth.h"

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UISprite.h"
#include "framework/cache/TemplateManager.h"
#include "framework/helpers/SceneObjectHelper.h"
#include "player/seams/ILevelMissionManager.h"
#include "player/seams/IScoreManager.h"
#include "player/seams/IWorldObjectUIManager.h"

namespace qJ {
namespace {

constexpr const char* kMarkerTemplate = "UIPanel/identify/protect_target";
// Used in place of bloodBarOffset.y (2.0) for the marker; its x still comes from bloodBarOffset
// (0.85).
constexpr float kMarkerOffsetY = 2.6f;

}  // namespace

void ScoreObjectHealth::OnFirstFrame() {
  ApplyDefaultTotal(kDefaultTotal);
  explore = TemplateManager::Instance().Get(kExplosion);
  if (IBloodBar* bar = GetBloodBar()) bar->SetShowDuration(kBarShowDuration);
}

void ScoreObjectHealth::InitBloodBar() {
  // Tested before the marker is made, so a call after the bar exists adds no second marker.
  if (bloodBarMade) return;
  if (eng::SceneObject* marker = SceneObjectHelper::Initiate(kMarkerTemplate)) {
    if (auto* sprite = marker->GetComponent<eng::UISprite>()) sprite->SetSpriteName("destroy");
    if (auto* ui = GetWorld().GetService<IWorldObjectUIManager>()) ui->Add(Owner(), *marker, bloodBarOffset.x, kMarkerOffsetY);
  }
  Health::InitBloodBar();
}

void ScoreObjectHealth::BeInjured(const HitParam*) { ShowBarPoints(); }

void ScoreObjectHealth::DeadExec(const HitParam* parm) {
  eng::World& world = GetWorld();
  // Must come before the blast is parented to the owner, or Hide would switch off its renderers
  // too.
  Hide();
  if (auto* scores = world.GetService<IScoreManager>()) scores->AddScore(score);
  if (explore) {
    eng::SceneObject& blast = SceneObjectHelper::Initiate(explore->Root(), kExplosionLife);
    // Without hit data, or once the struck object is gone, the blast goes to the owner's position.
    const eng::SceneObject* struck = parm ? parm->hit.object.Get() : nullptr;
    blast.SetPosition(struck ? struck->Position() : Owner().Position());
    blast.SetParent(&Owner());
    effects.emplace_back(&blast);
  }
  if (auto* renderer = Owner().GetComponent<eng::MeshRenderer>()) renderer->SetEnabled(false);
  ShowBarPoints();
  PlaySound("fx_barrelExplode", PlayerObject());
  if (auto* mission = world.GetService<ILevelMissionManager>()) mission->KillOneEnemy();
}

void ScoreObjectHealth::Hide() {
  for (eng::MeshRenderer* r : Owner().GetComponentsInChildren<eng::MeshRenderer>(true)) r->SetEnabled(false);
  if (auto* ui = GetWorld().GetService<IWorldObjectUIManager>()) ui->Remove(Owner());
}

}  // namespace qJ
