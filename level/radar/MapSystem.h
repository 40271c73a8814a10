#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIAnchor.h"
#include "framework/singleton/SingletonBehaviour.h"
#include "framework/time/TimeAcc.h"
#include "player/seams/IMapSystem.h"

namespace qJ {

// The radar of wave levels: one icon per registered enemy, placed five times a second relative
// to the player and turned with the view, so that what lies ahead of the camera shows above
// the radar's centre. Enemies beyond the radar's range sit on its rim in their direction. It
// sits on the radar widget ("UIPanel/radar"); while it exists it is the world's radar, which a
// soldier's death leaves. On any other kind of level it hides itself.
class MapSystem : public SingletonBehaviour<MapSystem>, public IMapSystem {
 public:
  static constexpr float MaxSize = 20.0f;     // world units from the player to the rim
  static constexpr float kRadius = 0.5f;      // the rim, in fractions of the radar's size
  static constexpr float kIconSize = 0.07f;   // an icon's size, in fractions of the radar's
  static constexpr float kRefreshSec = 0.2f;  // game seconds between placements
  static constexpr eng::Vector2 kParked{-100.0f,
                                        -100.0f};  // a removed icon's offset: off the radar
  static constexpr const char* kIconTemplate = "UIPanel/radar_icon";

  // --- per level ---
  std::vector<eng::Handle<eng::SceneObject>> enemies;  // in registration order
  std::vector<eng::Handle<eng::UIAnchor>> icons;       // icons[i] shows enemies[i]
  TimeAcc timeAcc{kRefreshSec, false};
  eng::Handle<eng::SceneObject> player;  // the player's object, taken at the first frame

  template <class S>
  static void Describe(S&) {}

  // An icon for the enemy; an enemy already shown is ignored.
  void AddIcon(eng::SceneObject& owner);
  // The enemy's icon leaves the radar (it is parked off it and kept).
  void RemoveIcon(eng::SceneObject& owner) override;
  void Hide();

  // Where an enemy shows, in fractions of the radar's size from its centre (x right, y up), for
  // the player at `from` and a camera turned `cameraYaw` degrees about the vertical.
  static eng::Vector2 RadarOffset(const eng::Vector3& enemy, const eng::Vector3& from,
                                  float cameraYaw);
  // Places every icon whose enemy still exists.
  void Refresh();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnRemove() override;
};

}  // namespace qJ
