#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

class SceneObject;
class World;

// Names one started routine, for StopRoutine.
struct RoutineId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const RoutineId&) const = default;
};

// Base of everything that lives on a scene object. The world calls the hooks below in a fixed
// order (see World::RunFrame); within one phase, components run in creation order.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  SceneObject& Owner() const { return *owner_; }
  World& GetWorld() const;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not being destroyed.
  bool IsActiveAndEnabled() const;

  // Shorthands for the owner's lookups.
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // Routines hosted by this component end when it or its object is destroyed, when its object is
  // deactivated, and on StopAllRoutines. Starting runs the first step at once.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

 protected:
  // --- hooks, in the order the world calls them ---
  // Once, when the component first exists on an object active in the hierarchy (inside
  // AddComponent, Instantiate or a scene's activation, or at the object's first activation).
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first OnFrame and the first OnPhysicsStep, in the next update phase.
  virtual void OnFirstFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  // When a destroy takes effect, or when its scene is unloaded.
  virtual void OnRemove() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class World;
  friend class SceneObject;

  SceneObject* owner_ = nullptr;
  std::uint64_t serial_ = 0;      // creation order across the world
  bool enabled_ = true;
  bool created_ = false;          // OnCreate has run
  bool started_ = false;          // OnFirstFrame has run
  bool enableNotified_ = false;   // OnEnable ran more recently than OnDisable
  bool destroyPending_ = false;
  bool registered_ = false;       // known to the world's phases (not a template's)
  bool firstFrameQueued_ = false;
  std::size_t phaseIndex_ = 0;    // slot in the world's component list
};

}  // namespace eng
