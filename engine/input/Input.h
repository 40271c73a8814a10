#pragma once
#include <array>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace eng {

class World;

// The input layer: touches, keys, the mouse and typed text, as the frame sees them. Events are
// injected (by tests, the desktop window or the phone host) at any time and applied at the start
// of the next frame's input phase. Each finger, key and mouse button changes at most once per
// frame; a later event for it waits for the next frame, so a begin and an end injected together
// still show as a press frame followed by a release frame.
class Input {
 public:
  static constexpr int kLeftButton = 0;
  static constexpr int kRightButton = 1;
  static constexpr int kMiddleButton = 2;
  static constexpr int kMouseButtons = 3;
  static constexpr float kMouseAxisPerPixel = 0.1f;  // "Mouse X"/"Mouse Y" per pixel of travel
  static constexpr float kAxisSpeed = 3.0f;          // smoothed axes: units per real second

  explicit Input(World& world) : world_(world) {}

  // The world's input layer, made and hooked into the frame's input phase on first use.
  static Input& Install(World& world);
  static Input* Of(const World& world);

  // --- touches ---
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const;
  const std::vector<Touch>& Touches() const { return touches_; }

  // --- keys: held, pressed this frame, released this frame ---
  bool GetKey(KeyCode key) const { return keys_[Index(key)].held; }
  bool GetKeyDown(KeyCode key) const { return keys_[Index(key)].down; }
  bool GetKeyUp(KeyCode key) const { return keys_[Index(key)].up; }

  // --- axes: "Horizontal" (D/right minus A/left), "Vertical" (W/up minus S/down), both -1..1;
  // "Mouse X", "Mouse Y" (this frame's mouse travel × kMouseAxisPerPixel). GetAxis smooths the
  // key axes at kAxisSpeed on real time, snapping to 0 when the direction reverses.
  float GetAxis(std::string_view name) const;
  float GetAxisRaw(std::string_view name) const;

  // --- mouse (desktop) ---
  bool MousePresent() const { return mousePresent_; }
  Vector2 MousePosition() const { return mousePosition_; }
  Vector2 MouseDelta() const { return mouseDelta_; }
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;

  // --- text typed this frame (UTF-8), for the focused text field ---
  const std::string& TypedText() const { return typed_; }

  // --- injection ---
  void InjectTouchBegin(int fingerId, Vector2 position);
  void InjectTouchMove(int fingerId, Vector2 position);
  void InjectTouchEnd(int fingerId);
  void InjectTouchCancel(int fingerId);
  void InjectKeyDown(KeyCode key);
  void InjectKeyUp(KeyCode key);
  void InjectMouseMove(Vector2 position);
  void InjectMouseDown(int button);
  void InjectMouseUp(int button);
  void InjectText(std::string utf8);
  // Forgets queued events and releases every held finger, key and button (focus loss).
  void ReleaseAll();

  // Applies the queued events; the frame's input phase calls it once per frame.
  void BeginFrame();

 private:
  enum class EventType { TouchBegin, TouchMove, TouchEnd, TouchCancel, KeyDown, KeyUp, MouseMove, MouseDown, MouseUp, Text };
  struct Event {
    EventType type;
    int id = 0;        // finger, key index or mouse button
    Vector2 position;
    std::string text;
  };
  struct KeyState {
    bool held = false;
    bool down = false;
    bool up = false;
  };

  static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
  static bool ValidButton(int button) { return button >= 0 && button < kMouseButtons; }
  // Applies one event unless its finger, key or button already changed this frame.
  bool Apply(const Event& e);
  bool ApplyTouch(const Event& e);
  bool ApplyKey(const Event& e);
  bool ApplyMouse(const Event& e);
  Touch* FindTouch(int fingerId);
  void UpdateAxes(float realDelta);
  float RawKeyAxis(KeyCode plus, KeyCode plusAlt, KeyCode minus, KeyCode minusAlt) const;

  World& world_;
  std::deque<Event> queue_;
  std::vector<Touch> touches_;                       // this frame's fingers, in the order they began
  std::array<KeyState, static_cast<std::size_t>(KeyCode::Count)> keys_{};
  std::array<KeyState, kMouseButtons> buttons_{};
  bool mousePresent_ = false;
  Vector2 mousePosition_;
  Vector2 mouseDelta_;
  std::string typed_;
  float horizontal_ = 0.0f;                          // smoothed axes
  float vertical_ = 0.0f;
  // Per frame: what already changed, so later events for it wait.
  std::set<int> changedFingers_;
  std::set<int> changedKeys_;
  bool mouseButtonChanged_ = false;
  mutable std::set<std::string, std::less<>> unknownAxes_;  // each reported once
};

}  // namespace eng
