#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/cache/MvPool.h"
#include "framework/singleton/SingletonScript.h"

namespace qJ {

// The scene's pools of often spawned objects, one per template path. Every object handed out
// returns by itself after its duration in game seconds (frozen while the time scale is 0).
class MvObjectPool : public SingletonScript<MvObjectPool> {
 public:
  static constexpr float kDefaultDuration = 2.0f;

  std::map<std::string, std::unique_ptr<MvPool>> pools;  // by template path

  eng::SceneObject* Obtain(const std::string& templatePath, float duration = kDefaultDuration);
  eng::SceneObject* Obtain(const std::string& templatePath, const eng::Vector3& position,
                           const eng::Quaternion& rotation, float duration = kDefaultDuration);
  // The path's pool, made on first use.
  MvPool& GetPool(const std::string& templatePath);
  // Parks the object in the path's pool; nothing for a path without a pool.
  void Free(const std::string& templatePath, eng::SceneObject& object);
  // Forgets every pool; parked objects stay where they are until their scene goes.
  void Clear() { pools.clear(); }
};

}  // namespace qJ
