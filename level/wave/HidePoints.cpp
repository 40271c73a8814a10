/*
 * Lends cover points to soldiers: the points are collected once at creation, and each request
 * picks among the nearest free ones. points and isOccupied run in parallel and cacheIdx stores
 * indices into both, so the three must change together.
 */
#include "level/wave/HidePoints.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace qJ {

void HidePoints::OnCreate() {
  SingletonBehaviour::OnCreate();
  points.clear();
  Owner().ForEachDescendant([this](eng::SceneObject& point) { points.emplace_back(&point); });
  isOccupied.assign(points.size(), false);
}

void HidePoints::OnFirstFrame() { Owner().SetActive(false); }

int HidePoints::HeldBy(const eng::SceneObject& soldier) const {
  for (const auto& [holder, index] : cacheIdx)
    if (holder.Get() == &soldier) return index;
  return -1;
}

int HidePoints::FreeCount() const {
  return static_cast<int>(std::count(isOccupied.begin(), isOccupied.end(), false));
}

eng::SceneObject* HidePoints::GetRandomClosestPoint(const eng::SceneObject& soldier) {
  std::vector<std::pair<float, int>> free;  // squared distance, point index
  const eng::Vector3 from = soldier.Position();
  for (std::size_t i = 0; i < points.size(); ++i)
    if (!isOccupied[i] && points[i])
      free.emplace_back((points[i]->Position() - from).SqrLength(), static_cast<int>(i));
  if (free.empty()) return nullptr;
  // Pairs compare by distance first and by index second, so equal distances favour the lower
  // index. With 9 free points choices is 4, with 2 it is 2.
  std::sort(free.begin(), free.end());
  const int choices = std::min(kClosestChoices, static_cast<int>(free.size()));
  const int picked = free[static_cast<std::size_t>(eng::Random::Range(0, choices))].second;
  bool known = false;
  for (auto& [holder, index] : cacheIdx)
    if (holder.Get() == &soldier) {
      // Released only after the pick: the soldier's own point still counted as taken during the
      // search, so it cannot be handed the same one again.
      isOccupied[static_cast<std::size_t>(index)] = false;
      index = picked;
      known = true;
    }
  if (!known)
    cacheIdx.emplace_back(eng::Handle<eng::SceneObject>(const_cast<eng::SceneObject*>(&soldier)),
                          picked);
  isOccupied[static_cast<std::size_t>(picked)] = true;
  return points[static_cast<std::size_t>(picked)].Get();
}

}  // namespace qJ
