#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace eng::test {

// Writes every hook it receives into a shared journal as "<name>.<hook>".
class Recorder : public Component {
 public:
  // Where hooks are written; `sink` catches the hooks that run inside AddComponent itself.
  std::vector<std::string>* journal = nullptr;
  static inline std::vector<std::string>* sink = nullptr;
  int counter = 0;
  Handle<SceneObject> buddy;

  // Journals die before the world does: stop writing before the world's removal hooks run.
  static void Silence(World& world) {
    sink = nullptr;
    for (Recorder* r : world.FindComponents<Recorder>(true)) r->journal = nullptr;
  }

  template <class S>
  static void Describe(S& s) {
    s.Field("counter", &Recorder::counter);
    s.Field("buddy", &Recorder::buddy);
  }

 protected:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnPhysicsStep() override { Note("physics"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnRemove() override { Note("remove"); }

 private:
  void Note(const char* hook) {
    if (auto* j = journal ? journal : sink) j->push_back(Owner().Name() + "." + hook);
  }
};

}  // namespace eng::test
