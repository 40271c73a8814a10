#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/singleton/SingletonBehaviour.h"

namespace mv::ui {

// Keeps markers (health bars, role marks, warnings) over world objects: every frame each marker
// goes where the scene camera sees its object raised by a fixed offset in world units. A marker
// whose object is behind the camera is put out of sight until the object is in front again; one
// whose object is gone or inactive is deactivated for good. Placed on the HUD's page.
class WorldObjectUIManager : public qJ::SingletonBehaviour<WorldObjectUIManager> {
 public:
  struct Record {
    eng::Handle<eng::SceneObject> worldObj;  // the followed object
    eng::Handle<eng::SceneObject> ui;        // its marker
    eng::Vector3 offset;                     // world units along the world axes, z = 0
    bool behind = false;                     // put out of sight: the object is behind the camera
  };
  // Where a marker goes while its object is behind the camera: off every screen edge.
  static constexpr eng::Vector2 kOutOfSight{-10.0f, -10.0f};

  std::vector<Record> records;  // in the order they were added; none is ever taken out

  template <class S>
  static void Describe(S&) {}

  // Puts the marker under the HUD root of the aim cross at scale 1 and follows the object.
  void Add(eng::SceneObject& obj, eng::SceneObject& ui, eng::Vector2 offset);
  // Deactivates every marker kept over the object.
  void Remove(const eng::SceneObject& obj);
  // One placement of every marker, as each frame does.
  void Place();

 protected:
  void OnLateFrame() override { Place(); }
};

}  // namespace mv::ui
