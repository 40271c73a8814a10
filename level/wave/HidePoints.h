#pragma once
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "framework/singleton/SingletonBehaviour.h"

namespace qJ {

// The cover points of the map's wave bots: the object itself and every object below it. A bot
// asks for a point near it and holds it until it asks again, so two bots never share a point;
// the point of a bot that died stays taken for the rest of the level. Placed on the map's
// "HidePoints" object; its points are hidden markers from the first frame on.
class HidePoints : public SingletonBehaviour<HidePoints> {
 public:
  static constexpr int kClosestChoices = 4;  // a bot gets one of this many nearest free points

  // --- per map ---
  std::vector<eng::Handle<eng::SceneObject>> points;  // itself first, then depth first
  std::vector<bool> isOccupied;                       // one per point
  // The point each soldier took last (a soldier destroyed since keeps its point taken).
  std::vector<std::pair<eng::Handle<eng::SceneObject>, int>> cacheIdx;

  template <class S>
  static void Describe(S&) {}

  // One of the nearest free points, picked at random, now held by the soldier (which lets go of
  // the point it held); none when every point is taken, and then the soldier keeps its own.
  eng::SceneObject* GetRandomClosestPoint(const eng::SceneObject& soldier);
  // The point the soldier holds; -1 when it holds none.
  int HeldBy(const eng::SceneObject& soldier) const;
  int FreeCount() const;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace qJ
