/*
 * Supplies enemy soldiers from a first-in, first-out queue and builds one when the queue has no
 * living object left.
 */
#include "level/wave/EnemyPool.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "framework/cache/TemplateManager.h"
#include "level/LevelLoader.h"

namespace qJ {

eng::SceneObject* EnemyPool::Obtain(const eng::Vector3& position, const eng::Quaternion& rotation) {
  while (!freeList.empty()) {
    eng::Handle<eng::SceneObject> reused = freeList.front();
    freeList.pop_front();
    if (!reused) continue;  // destroyed while it waited
    // Only the pose is set here; whatever else the soldier carries from its last use is left to
    // the caller.
    reused->SetPosition(position);
    reused->SetRotation(rotation);
    return reused.Get();
  }
  const std::string path = std::string(LevelLoader::kTemplateFolder) + LevelLoader::kRifleman +
                           std::to_string(eng::Random::Range(0, LevelLoader::kRiflemanLooks));
  auto asset = TemplateManager::Instance().Get(path);
  if (!asset) {
    eng::Log::Error("enemy pool: no object template '", path, "'");
    return nullptr;
  }
  return &GetWorld().Instantiate(asset->Root(), position, rotation);
}

void EnemyPool::Free(eng::SceneObject& object) {
  eng::Vector3 parked = object.Position();
  // Only x changes. The object is neither destroyed nor disabled, so its components stay in place
  // while it is queued.
  parked.x = kParkedX;
  object.SetPosition(parked);
  freeList.emplace_back(&object);
}

}  // namespace qJ
