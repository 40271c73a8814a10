#pragma once

namespace eng {
class SceneObject;
}

namespace qJ {

// Keeps UI objects (bars, markers) over world objects. The HUD installs it as a world service;
// without one, bars and markers stay where they were made.
class IWorldObjectUIManager {
 public:
  virtual ~IWorldObjectUIManager() = default;
  // Puts the UI object under the HUD root and keeps it `offsetY` world units above the world
  // object (and `offsetX` to the side) every frame.
  virtual void Add(eng::SceneObject& worldObject, eng::SceneObject& uiObject, float offsetX, float offsetY) = 0;
  // Deactivates every UI object kept over the world object.
  virtual void Remove(eng::SceneObject& worldObject) = 0;
};

}  // namespace qJ
