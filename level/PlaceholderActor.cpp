#include "level/PlaceholderActor.h"

#include "engine/core/World.h"
#include "level/file/GxEvent.h"
#include "player/seams/ILevelMissionManager.h"
#include "player/seams/IScoreManager.h"

namespace qJ {

void PlaceholderActor::SetLevelEntity(std::shared_ptr<JsonLevelEntity> entity, const GxEvent&) {
  entityJson = std::move(entity);
}

void PlaceholderActor::Dead() {
  if (isDead) return;
  isDead = true;
  // Without a record IsMustKill is false and the score is skipped, so such an actor dies
  // uncounted.
  if (IsMustKill())
    if (auto* mission = GetWorld().GetService<ILevelMissionManager>()) mission->KillOneEnemy();
  if (entityJson && entityJson->score != 0)
    if (auto* scores = GetWorld().GetService<IScoreManager>()) scores->AddScore(entityJson->score);
}

}  // namespace qJ
