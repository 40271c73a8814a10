#pragma once
#include "engine/core/SceneObject.h"
#include "engine/physics/detail/ObjectPose.h"

namespace eng::detail {

// ObjectPose::Of for many objects in a row while no transform changes: parents computed for
// one object are reused by the next. Colliders are mostly listed parent first (templates build
// depth first), so a bone chain or a folder of props costs one composition per collider.
class PoseCache {
 public:
  ObjectPose Of(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    if (!parent) return Local(object);
    const ObjectPose pose = Lookup(*parent).Then(object);
    Store(object, pose);
    return pose;
  }

 private:
  static constexpr int kSize = 4;
  static ObjectPose Local(const SceneObject& object) { return ObjectPose::Local(object); }
  ObjectPose Lookup(const SceneObject& object) {
    for (int i = 0; i < kSize; ++i)
      if (objects_[i] == &object) return poses_[i];
    return Of(object);
  }
  void Store(const SceneObject& object, const ObjectPose& pose) {
    objects_[next_] = &object;
    poses_[next_] = pose;
    next_ = (next_ + 1) % kSize;
  }

  const SceneObject* objects_[kSize] = {};
  ObjectPose poses_[kSize];
  int next_ = 0;
};

}  // namespace eng::detail
