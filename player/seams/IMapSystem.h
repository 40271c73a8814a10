#pragma once

namespace eng {
class SceneObject;
}

namespace qJ {

// The radar, a world service while the level has one.
class IMapSystem {
 public:
  virtual ~IMapSystem() = default;
  // Takes the object's icon off the map, when it has one.
  virtual void RemoveIcon(eng::SceneObject& object) = 0;
};

}  // namespace qJ
