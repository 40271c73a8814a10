#include "engine/desktop/WindowInput.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace eng {
namespace {

struct KeyPair {
  Key key;
  KeyCode code;
};
// A table laid out by hand.
// clang-format off
constexpr KeyPair kKeys[] = {
    {Key::W, KeyCode::W},         {Key::A, KeyCode::A},         {Key::S, KeyCode::S},
    {Key::D, KeyCode::D},         {Key::F, KeyCode::F},         {Key::R, KeyCode::R},
    {Key::Back, KeyCode::Back},   {Key::Up, KeyCode::Up},       {Key::Down, KeyCode::Down},
    {Key::Left, KeyCode::Left},   {Key::Right, KeyCode::Right}, {Key::Space, KeyCode::Space},
    {Key::Enter, KeyCode::Enter}, {Key::Backspace, KeyCode::Backspace}, {Key::Tab, KeyCode::Tab},
    {Key::G, KeyCode::G},         {Key::Z, KeyCode::Z},         {Key::E, KeyCode::E},
    {Key::Q, KeyCode::Q},
};
// clang-format on

struct ButtonPair {
  MouseButton button;
  int index;
};
constexpr ButtonPair kButtons[] = {
    {MouseButton::Left, Input::kLeftButton},
    {MouseButton::Right, Input::kRightButton},
    {MouseButton::Middle, Input::kMiddleButton},
};

}  // namespace

std::optional<KeyCode> WindowInput::ToKeyCode(Key key) {
  for (const KeyPair& k : kKeys)
    if (k.key == key) return k.code;
  return std::nullopt;
}

std::optional<int> WindowInput::ToButton(MouseButton button) {
  for (const ButtonPair& b : kButtons)
    if (b.button == button) return b.index;
  return std::nullopt;
}

void WindowInput::Apply(std::span<const WindowEvent> events, World& world, Input& input) {
  for (const WindowEvent& e : events) Apply(e, world, input);
}

void WindowInput::Apply(const WindowEvent& e, World& world, Input& input) {
  switch (e.type) {
    case WindowEventType::MouseDown:
    case WindowEventType::MouseUp: {
      const auto button = ToButton(e.button);
      if (!button) return;
      // The pointer goes where the button changed first, so a press lands on what it was over.
      input.InjectMouseMove(e.position);
      if (e.type == WindowEventType::MouseDown) input.InjectMouseDown(*button);
      else input.InjectMouseUp(*button);
      return;
    }
    case WindowEventType::MouseMove: input.InjectMouseMove(e.position); return;
    case WindowEventType::KeyDown:
    case WindowEventType::KeyUp: {
      const auto key = ToKeyCode(e.key);
      if (!key || e.repeat) return;
      if (e.type == WindowEventType::KeyDown) input.InjectKeyDown(*key);
      else input.InjectKeyUp(*key);
      return;
    }
    case WindowEventType::TextInput:
      if (!e.text.empty()) input.InjectText(e.text);
      return;
    case WindowEventType::Resized: {
      // A minimised window reports no area; the last real size stays.
      const int width = static_cast<int>(std::lround(e.size.x)), height = static_cast<int>(std::lround(e.size.y));
      if (width <= 0 || height <= 0) return;
      world.Screen().width = width;
      world.Screen().height = height;
      return;
    }
    case WindowEventType::FocusGained: world.NotifyApplicationFocus(true); return;
    case WindowEventType::FocusLost:
      // Whatever is held now is let go elsewhere, out of the game's sight.
      input.ReleaseAll();
      world.NotifyApplicationFocus(false);
      return;
    case WindowEventType::Quit: world.Quit(); return;
    case WindowEventType::MouseWheel: return;  // the game scrolls by dragging, as on a phone
  }
}

}  // namespace eng
