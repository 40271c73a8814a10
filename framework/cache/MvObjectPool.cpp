/*
 * Routes each request to the MvPool of its template path. Obtaining goes through GetPool, which
 * makes a missing pool, while Free only looks one up, so returning an object never creates a pool.
 */
#include "framework/cache/MvObjectPool.h"

namespace qJ {

MvPool& MvObjectPool::GetPool(const std::string& templatePath) {
  // For a new path this inserts an empty pointer, which the next line fills.
  auto& pool = pools[templatePath];
  if (!pool) pool = std::make_unique<MvPool>(templatePath);
  return *pool;
}

eng::SceneObject* MvObjectPool::Obtain(const std::string& templatePath, float duration) {
  return GetPool(templatePath).Obtain(duration);
}

eng::SceneObject* MvObjectPool::Obtain(const std::string& templatePath, const eng::Vector3& position,
                                       const eng::Quaternion& rotation, float duration) {
  return GetPool(templatePath).Obtain(position, rotation, duration);
}

void MvObjectPool::Free(const std::string& templatePath, eng::SceneObject& object) {
  if (auto it = pools.find(templatePath); it != pools.end()) it->second->Free(object);
}

}  // namespace qJ
