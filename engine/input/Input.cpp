/*
 * Queues injected events and turns them into per-frame input state. The Inject methods only append
 * to the queue, so nothing a reader sees changes until BeginFrame runs. BeginFrame first wipes
 * what belonged to the previous frame, then offers each queued event to Apply, which returns false
 * when the event has to wait. Refused events form the next frame's queue in their old order. The
 * smoothed axes are updated last, from the key state just settled.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

Input& Input::Install(World& world) {
  // Returning the existing layer also avoids registering a second step, which would run BeginFrame
  // twice in a frame and wipe the down and up flags before the game reads them.
  if (Input* existing = world.GetService<Input>()) return *existing;
  auto input = std::make_shared<Input>(world);
  world.SetService<Input>(input);
  // A weak hold: a replaced service must not be stepped after it is gone.
  std::weak_ptr<Input> weak = input;
  world.AddSystem(FramePhase::Input, [weak] {
    if (auto live = weak.lock()) live->BeginFrame();
  });
  return *input;
}

Input* Input::Of(const World& world) { return world.GetService<Input>(); }

const Touch& Input::GetTouch(int index) const {
  // Static, so the reference returned for a bad index stays valid after the call.
  static const Touch none{};
  if (!Ensure(index >= 0 && index < TouchCount(), "Input::GetTouch: no touch at that index")) return none;
  return touches_[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButton(int button) const { return ValidButton(button) && buttons_[button].held; }
bool Input::GetMouseButtonDown(int button) const { return ValidButton(button) && buttons_[button].down; }
bool Input::GetMouseButtonUp(int button) const { return ValidButton(button) && buttons_[button].up; }

float Input::RawKeyAxis(KeyCode plus, KeyCode plusAlt, KeyCode minus, KeyCode minusAlt) const {
  const bool p = GetKey(plus) || GetKey(plusAlt);
  const bool m = GetKey(minus) || GetKey(minusAlt);
  // Opposite keys held together cancel to 0, and two keys for the same direction still count as 1.
  return (p ? 1.0f : 0.0f) - (m ? 1.0f : 0.0f);
}

float Input::GetAxisRaw(std::string_view name) const {
  if (name == "Horizontal") return RawKeyAxis(KeyCode::D, KeyCode::Right, KeyCode::A, KeyCode::Left);
  if (name == "Vertical") return RawKeyAxis(KeyCode::W, KeyCode::Up, KeyCode::S, KeyCode::Down);
  if (name == "Mouse X") return mouseDelta_.x * kMouseAxisPerPixel;
  if (name == "Mouse Y") return mouseDelta_.y * kMouseAxisPerPixel;
  if (unknownAxes_.insert(std::string(name)).second) Log::Error("Input: no axis named '", name, "'");
  return 0.0f;
}

float Input::GetAxis(std::string_view name) const {
  if (name == "Horizontal") return horizontal_;
  if (name == "Vertical") return vertical_;
  // The mouse axes are not smoothed, and unknown names are reported there.
  return GetAxisRaw(name);
}

// --- injection ---

void Input::InjectTouchBegin(int fingerId, Vector2 position) { queue_.push_back({EventType::TouchBegin, fingerId, position, {}}); }
void Input::InjectTouchMove(int fingerId, Vector2 position) { queue_.push_back({EventType::TouchMove, fingerId, position, {}}); }
void Input::InjectTouchEnd(int fingerId) { queue_.push_back({EventType::TouchEnd, fingerId, {}, {}}); }
void Input::InjectTouchCancel(int fingerId) { queue_.push_back({EventType::TouchCancel, fingerId, {}, {}}); }
void Input::InjectKeyDown(KeyCode key) { queue_.push_back({EventType::KeyDown, static_cast<int>(key), {}, {}}); }
void Input::InjectKeyUp(KeyCode key) { queue_.push_back({EventType::KeyUp, static_cast<int>(key), {}, {}}); }
void Input::InjectMouseMove(Vector2 position) { queue_.push_back({EventType::MouseMove, 0, position, {}}); }
void Input::InjectMouseDown(int button) { queue_.push_back({EventType::MouseDown, button, {}, {}}); }
void Input::InjectMouseUp(int button) { queue_.push_back({EventType::MouseUp, button, {}, {}}); }
void Input::InjectText(std::string utf8) { queue_.push_back({EventType::Text, 0, {}, std::move(utf8)}); }

void Input::ReleaseAll() {
  // Queued events go first, or a waiting press could be applied after the releases below. The
  // releases are queued too, so the game sees them as ordinary up flags and cancelled touches in
  // the next frame.
  queue_.clear();
  for (Touch& t : touches_) queue_.push_back({EventType::TouchCancel, t.fingerId, {}, {}});
  for (std::size_t k = 0; k < keys_.size(); ++k)
    if (keys_[k].held) queue_.push_back({EventType::KeyUp, static_cast<int>(k), {}, {}});
  for (int b = 0; b < kMouseButtons; ++b)
    if (buttons_[b].held) queue_.push_back({EventType::MouseUp, b, {}, {}});
}

// --- the frame ---

Touch* Input::FindTouch(int fingerId) {
  for (Touch& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

bool Input::ApplyTouch(const Event& e) {
  // One change per finger per frame covers moves as well: three moves queued for one finger take
  // three frames to play out.
  if (changedFingers_.count(e.id)) return false;
  Touch* t = FindTouch(e.id);
  if (e.type == EventType::TouchBegin) {
    if (t) {
      Log::Warning("Input: finger ", e.id, " began while already down; taken as a move");
      return ApplyTouch({EventType::TouchMove, e.id, e.position, {}});
    }
    touches_.push_back({e.id, TouchPhase::Began, e.position, {}});
  } else if (!t) {
    Log::Warning("Input: finger ", e.id, " is not down; event ignored");
    // True means the event is used up; false would queue it again every frame.
    return true;
  } else if (e.type == EventType::TouchMove) {
    t->delta = e.position - t->position;
    t->position = e.position;
    t->phase = TouchPhase::Moved;
  } else {
    t->phase = e.type == EventType::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
  }
  changedFingers_.insert(e.id);
  return true;
}

bool Input::ApplyKey(const Event& e) {
  if (e.id < 0 || e.id >= static_cast<int>(keys_.size())) return true;
  // This test must come before the held test. For down, up, down in one batch the up waits, and
  // the second down must wait behind it; tested against the held state first, it would be dropped
  // as a repeat and the key would end up released.
  if (changedKeys_.count(e.id)) return false;
  KeyState& k = keys_[static_cast<std::size_t>(e.id)];
  const bool press = e.type == EventType::KeyDown;
  if (k.held == press) return true;  // a repeat or a stray release changes nothing
  k.held = press;
  (press ? k.down : k.up) = true;
  changedKeys_.insert(e.id);
  return true;
}

bool Input::ApplyMouse(const Event& e) {
  // After a button changed this frame, later mouse events wait, so a release is seen where the
  // pointer was when it happened.
  if (mouseButtonChanged_) return false;
  mousePresent_ = true;
  if (e.type == EventType::MouseMove) {
    // Moves add up, so several in one frame give their total travel, unlike touch moves, which are
    // spread over frames.
    mouseDelta_ += e.position - mousePosition_;
    mousePosition_ = e.position;
    return true;
  }
  if (!ValidButton(e.id)) return true;
  KeyState& b = buttons_[e.id];
  const bool press = e.type == EventType::MouseDown;
  if (b.held == press) return true;
  b.held = press;
  (press ? b.down : b.up) = true;
  // One flag serves all the buttons, so left and right pressed together show up in consecutive
  // frames.
  mouseButtonChanged_ = true;
  return true;
}

bool Input::Apply(const Event& e) {
  switch (e.type) {
    case EventType::TouchBegin:
    case EventType::TouchMove:
    case EventType::TouchEnd:
    case EventType::TouchCancel:
      return ApplyTouch(e);
    case EventType::KeyDown:
    case EventType::KeyUp:
      return ApplyKey(e);
    case EventType::MouseMove:
    case EventType::MouseDown:
    case EventType::MouseUp:
      return ApplyMouse(e);
    case EventType::Text:
      // Text never waits; pieces that arrive in one frame are joined in order.
      typed_ += e.text;
      return true;
  }
  return true;
}

void Input::UpdateAxes(float realDelta) {
  const float step = kAxisSpeed * realDelta;
  auto follow = [step](float current, float target) {
    // Only a true reversal snaps: at 0.8 with target -1 the value restarts from 0, while with
    // target 0 it eases down. A 0.02 s frame gives a step of 0.06, so going from 0 to 1 takes
    // about a third of a second.
    if (target != 0.0f && current != 0.0f && (target > 0.0f) != (current > 0.0f)) current = 0.0f;
    return std::fabs(target - current) <= step ? target : current + (target > current ? step : -step);
  };
  horizontal_ = follow(horizontal_, GetAxisRaw("Horizontal"));
  vertical_ = follow(vertical_, GetAxisRaw("Vertical"));
}

void Input::BeginFrame() {
  // Ended touches stay readable for the whole frame in which they ended and go here, before the
  // queue is applied. A finger that ended and began again in one batch therefore finds its old
  // entry gone and starts a new touch.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.delta = {};
  }
  for (KeyState& k : keys_) k.down = k.up = false;
  for (KeyState& b : buttons_) b.down = b.up = false;
  mouseDelta_ = {};
  typed_.clear();
  changedFingers_.clear();
  changedKeys_.clear();
  mouseButtonChanged_ = false;

  // Events that wait keep their order; once one waits for a finger or key, the later ones for it
  // wait too, because Apply refuses anything that already changed this frame.
  std::deque<Event> later;
  for (Event& e : queue_)
    if (!Apply(e)) later.push_back(std::move(e));
  queue_ = std::move(later);
  // Runs after the events so that a key pressed this frame already moves its axis.
  UpdateAxes(world_.GetTime().RealDeltaTime());
}

}  // namespace eng
