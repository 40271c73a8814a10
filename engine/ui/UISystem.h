#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/CallbackList.h"
#include "engine/ui/LabelText.h"
#include "engine/ui/UICamera.h"

namespace eng {

class Input;
class SceneObject;
class UIInteractive;
class UIRoot;
class World;

// The widget kit's service: it rescales the UI roots, turns the input layer's touches and mouse
// into widget events once a frame (in the input phase, right after the input layer), answers
// hit tests, and measures label text. Touches and the mouse go through the cameras whose
// switches allow them, the highest camera depth first; the topmost hit area under the pointer
// takes the press and stops the search. Drags and the release go to the pressed object, per
// finger; a release over it without a drag is a click.
class UISystem {
 public:
  static constexpr int kMouseId = -1;   // touch id of the mouse's left button

  struct Hit {
    SceneObject* object = nullptr;   // the hit area's object
    UICamera* camera = nullptr;
    Vector3 point;                   // world point on the hit area's plane
  };

  explicit UISystem(World& world) : world_(world) {}

  // The world's UI system, made on first use: it also installs the input layer, registers the
  // kit's components (when not yet registered) and the atlas kind, and hooks into the frame.
  static UISystem& Install(World& world);
  static UISystem* Of(const World& world);

  // --- the event being handled (the last one, between events) ---
  int CurrentTouchId() const { return currentTouchId_; }
  Vector2 LastTouchPosition() const { return lastTouchPosition_; }
  UICamera* CurrentCamera() const { return currentCamera_.Get(); }
  UICamera::ControlScheme CurrentScheme() const { return currentScheme_; }
  // The object under the pointer of the current event (or under the mouse).
  SceneObject* HoveredObject() const { return hovered_.Get(); }
  // The object the last press chose (text fields take typed text while selected).
  SceneObject* SelectedObject() const { return selected_.Get(); }
  void SetSelectedObject(SceneObject* object);
  // The object a finger (or the mouse, kMouseId) holds pressed; none when it is up.
  SceneObject* PressedObject(int touchId) const;
  bool IsDragging(int touchId) const;

  // --- queries ---
  // The topmost hit area at a screen point among the cameras that allow `scheme` (all cameras
  // when none is given).
  std::optional<Hit> Raycast(Vector2 screen, std::optional<UICamera::ControlScheme> scheme = std::nullopt) const;
  // Active, enabled UI cameras, highest depth first.
  std::vector<UICamera*> CamerasByDepth() const;

  // --- text ---
  // A measure with real glyph metrics (a renderer's font); the fixed advance without one.
  void SetTextMeasure(LabelText::Measure measure) { measure_ = std::move(measure); }
  float MeasureText(std::string_view line, float fontSize) const;

  // Runs after the screen size changed, once the anchors have been re-applied.
  CallbackList<> onScreenResize;

  // One frame's work; the input phase calls it.
  void ProcessFrame();

  // The UI roots, which the input phase scales for the screen before it hit-tests: each root
  // joins when it is made and leaves when it is removed, so no frame searches the world for them.
  void AddRoot(UIRoot& root);
  void RemoveRoot(const UIRoot& root);

 private:
  struct Pointer {
    Handle<SceneObject> pressed;
    Handle<UICamera> camera;
    Vector2 totalDelta;
    bool dragStarted = false;
  };
  enum class Phase { Began, Moved, Ended, Canceled };

  void UpdateRoots();
  std::vector<Handle<UIRoot>> roots_;  // in the order made
  void CheckScreenSize();
  void ProcessPointer(int id, Phase phase, Vector2 position, Vector2 delta, UICamera::ControlScheme scheme);
  void ProcessMouse(const Input& input);
  void ProcessKeys(const Input& input);
  void Begin(int id, Vector2 position, UICamera::ControlScheme scheme);
  // Calls `event` on every enabled interactive component of the object.
  template <class Event>
  void Send(SceneObject* target, Event&& event);

  World& world_;
  std::map<int, Pointer> pointers_;
  int currentTouchId_ = kMouseId;
  Vector2 lastTouchPosition_;
  Handle<UICamera> currentCamera_;
  UICamera::ControlScheme currentScheme_ = UICamera::ControlScheme::Touch;
  Handle<SceneObject> hovered_;
  Handle<SceneObject> mouseOver_;        // what the mouse hovers, for hover events
  Handle<SceneObject> selected_;
  LabelText::Measure measure_;
  int screenWidth_ = -1;                 // last seen screen size
  int screenHeight_ = -1;
};

}  // namespace eng
