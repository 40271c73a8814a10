#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "engine/math/Vector2.h"

namespace eng {

class Input;
class SceneObject;
class World;

// Drives widgets the way a player does, for tests: finds a widget by slash path below a root,
// puts a finger on its screen position and goes through the real input layer and hit test, so
// whatever lies on top (a blocker, a dialog) gets the touch instead. Each operation steps the
// frames it needs. The return value is the object the press took (nothing when the press hit
// nothing or the path is missing).
class UITestPointer {
 public:
  using StepFn = std::function<void()>;

  // `step` runs one frame; by default a 1/60 s frame of game and real time.
  explicit UITestPointer(World& world, StepFn step = {});

  // The object at the path below `root` ("" is the root); logs an error when missing.
  SceneObject* Find(const SceneObject& root, std::string_view path) const;
  // Where the object's hit area (or else its widget, or else its position) is centred on screen.
  std::optional<Vector2> ScreenPosition(const SceneObject& object) const;

  // Down, a frame, up, a frame.
  SceneObject* Tap(const SceneObject& root, std::string_view path, int finger = 0);
  SceneObject* TapAt(Vector2 screen, int finger = 0);
  // Down and a frame; the finger stays down until Release.
  SceneObject* Press(const SceneObject& root, std::string_view path, int finger = 0);
  SceneObject* PressAt(Vector2 screen, int finger = 0);
  // Moves a finger that is down, a frame per call.
  void MoveBy(Vector2 delta, int finger = 0);
  void Release(int finger = 0);
  // Press on the object, `moves` equal moves adding up to `delta` pixels, release.
  SceneObject* Drag(const SceneObject& root, std::string_view path, Vector2 delta, int moves = 4, int finger = 0);

 private:
  void Step();
  Input& In() const;

  World& world_;
  StepFn step_;
  std::map<int, Vector2> down_;   // fingers held, at their positions
};

}  // namespace eng
