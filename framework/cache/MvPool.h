#pragma once
#include <deque>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace qJ {

class TemplateManager;

// The pool of one object template: parked objects in first-in first-out order. Parking moves an
// object out of sight (height -1000) instead of deactivating it.
class MvPool {
 public:
  static constexpr float kParkHeight = -1000.0f;
  static constexpr float kParkAnchorX =
      -20.0f;  // screen widths: a screen anchor's offset while parked

  std::string templatePath;                           // what it pools
  std::deque<eng::Handle<eng::SceneObject>> freeObjects;  // parked, oldest first
  eng::Handle<TemplateManager> templateManager;        // the cache current when the pool was made
  eng::Vector3 originScale = eng::Vector3::One();      // local scale of the latest new object

  explicit MvPool(std::string path);

  // The oldest parked object, left where it was parked, or a new one; nothing when the path has
  // no object template.
  eng::SceneObject* Obtain(float duration);
  // The same, a reused object moved to the pose and a new one made there.
  eng::SceneObject* Obtain(const eng::Vector3& position, const eng::Quaternion& rotation, float duration);
  eng::SceneObject* NewObject(float duration);
  eng::SceneObject* NewObject(const eng::Vector3& position, const eng::Quaternion& rotation, float duration);
  void SupportPool(eng::SceneObject& object, float duration);
  // Parks the object: height -1000 (a screen anchor 20 screen widths to the left), the pool's
  // scale, into the queue. An object already parked
  // is left alone, so no object stands twice in the queue.
  void Free(eng::SceneObject& object);
  int FreeSize() const { return static_cast<int>(freeObjects.size()); }

 private:
  eng::SceneObject* TakeParked();
  eng::SceneObject* Make(const eng::Vector3* position, const eng::Quaternion* rotation, float duration);
};

}  // namespace qJ
