/*
 * Opens an SDL window with an OpenGL context and turns SDL's input into the engine's own events.
 * Create does the set-up in a fixed order (video driver, attributes, window, context, GL
 * functions), and the Impl it fills undoes those steps when destroyed, on failure as well as at
 * normal close. PollEvents drains SDL's queue through Translate, which converts window points with
 * a top-left origin into drawable pixels with a bottom-left one. ReadPixels flips rows the other
 * way, from GL's order to the image's.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/render/GlApi.h"

namespace eng {
namespace {

struct KeyName {
  SDL_Keycode code;
  Key key;
};
// A table laid out by hand.
// clang-format off
constexpr KeyName kKeys[] = {
    {SDLK_w, Key::W}, {SDLK_a, Key::A}, {SDLK_s, Key::S}, {SDLK_d, Key::D}, {SDLK_f, Key::F}, {SDLK_r, Key::R},
    {SDLK_g, Key::G}, {SDLK_z, Key::Z}, {SDLK_e, Key::E}, {SDLK_q, Key::Q},
    {SDLK_ESCAPE, Key::Back}, {SDLK_AC_BACK, Key::Back}, {SDLK_SPACE, Key::Space}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down}, {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right}, {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift}, {SDLK_LCTRL, Key::Control}, {SDLK_RCTRL, Key::Control}, {SDLK_0, Key::Num0},
    {SDLK_1, Key::Num1}, {SDLK_2, Key::Num2}, {SDLK_3, Key::Num3}, {SDLK_4, Key::Num4}, {SDLK_5, Key::Num5},
    {SDLK_6, Key::Num6}, {SDLK_7, Key::Num7}, {SDLK_8, Key::Num8}, {SDLK_9, Key::Num9},
};
// clang-format on

Key ToKey(SDL_Keycode code) {
  // Keycodes follow the keyboard layout, not the physical position of the key. Several codes may
  // share one Key, such as both shift keys, so the events do not tell left from right.
  for (const KeyName& k : kKeys) {
    if (k.code == code) return k.key;
  }
  return Key::Other;
}

MouseButton ToButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return MouseButton::Other;
  }
}

void* LoadGl(const char* name) { return SDL_GL_GetProcAddress(name); }

const char* kVideoDriverHint = SDL_HINT_VIDEODRIVER;

// Keeps every library loaded so far (the GL driver among them) resident for the process's
// life. Unloading a driver when a window closes saves nothing in a game, and it turns the
// driver's global state into leak reports in sanitizer runs.
void PinLoadedLibraries() {
  // The scan runs once per process, on the first window that gets this far, so libraries loaded
  // after it are not pinned.
  static std::once_flag once;
  std::call_once(once, [] {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
          // The main program is listed with an empty name and has nothing to pin.
          if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
            // RTLD_NOLOAD loads nothing new: it only finds the library already in memory, and
            // RTLD_NODELETE then marks it as never to be unloaded.
            dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
          }
          // A non-zero result would end the walk at this library.
          return 0;
        },
        nullptr);
  });
}

}  // namespace

// Owns the SDL side of a window. One must exist only after SDL_InitSubSystem has succeeded, since
// the destructor always gives back one start of the video subsystem.
struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool offscreen = false;
  GlApi gl;
  std::vector<WindowEvent> events;

  ~Impl() {
    // Undone in reverse order of creation: the context before its window, and both before the
    // video driver they live on. Either pointer may be null when Create stopped halfway.
    if (context != nullptr) SDL_GL_DeleteContext(context);
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Lifts the override set by Create, so that a later on-screen window can pick a normal driver
    // again.
    if (offscreen) SDL_ResetHint(kVideoDriverHint);
  }

  Vector2 DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
  }

  // Drawable pixels per window point (above 1 on high-density screens).
  Vector2 PixelsPerPoint() const {
    // The sizes start at 1 and are checked again below, so a window reporting zero size never
    // causes a division by zero.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    const Vector2 size = DrawableSize();
    return {size.x / static_cast<float>(ww > 0 ? ww : 1), size.y / static_cast<float>(wh > 0 ? wh : 1)};
  }

  // Window coordinates (top-left origin, points) to drawable pixels with a bottom-left origin.
  Vector2 ToPixels(int x, int y) const {
    const Vector2 scale = PixelsPerPoint();
    // The extra 1 maps the top row to the highest pixel index rather than one past it. With an 800
    // x 600 window drawn at 1600 x 1200, the scale is 2 and the point (10, 20) becomes (20, 1200 -
    // 1 - 40) = (20, 1159).
    return {static_cast<float>(x) * scale.x, DrawableSize().y - 1.0f - static_cast<float>(y) * scale.y};
  }

  // A movement has no origin, so it is only scaled and its y flipped: at scale 2, (3, 4) becomes
  // (6, -8).
  Vector2 ToPixelDelta(float dx, float dy) const {
    const Vector2 scale = PixelsPerPoint();
    return {dx * scale.x, -dy * scale.y};
  }

  // Appends at most one event. Kinds the engine has no use for return early, before the push at
  // the end, because a default WindowEvent is of type Quit and would otherwise read as a request
  // to close.
  void Translate(const SDL_Event& e) {
    WindowEvent out;
    switch (e.type) {
      case SDL_QUIT: out.type = WindowEventType::Quit; break;
      case SDL_WINDOWEVENT:
        // SIZE_CHANGED also comes when the program itself changes the size, while SDL's RESIZED
        // covers only changes from outside. The size is asked for again in pixels, as the event
        // carries points.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          out.type = WindowEventType::Resized;
          out.size = DrawableSize();
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          out.type = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ? WindowEventType::FocusGained : WindowEventType::FocusLost;
        } else {
          return;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        out.type = e.type == SDL_MOUSEBUTTONDOWN ? WindowEventType::MouseDown : WindowEventType::MouseUp;
        out.button = ToButton(e.button.button);
        out.position = ToPixels(e.button.x, e.button.y);
        break;
      case SDL_MOUSEMOTION:
        out.type = WindowEventType::MouseMove;
        out.position = ToPixels(e.motion.x, e.motion.y);
        out.delta = ToPixelDelta(static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel));
        break;
      case SDL_MOUSEWHEEL:
        out.type = WindowEventType::MouseWheel;
        // Scroll amounts, not distances on screen, so they skip ToPixelDelta; SDL already counts y
        // as positive away from the user. The precise fields keep the fractions that
        // smooth-scrolling devices send.
        out.delta = {e.wheel.preciseX, e.wheel.preciseY};
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        out.type = e.type == SDL_KEYDOWN ? WindowEventType::KeyDown : WindowEventType::KeyUp;
        out.key = ToKey(e.key.keysym.sym);
        out.repeat = e.key.repeat != 0;
        break;
      case SDL_TEXTINPUT:
        out.type = WindowEventType::TextInput;
        // Copied into the event's own string, since the SDL event is overwritten by the next poll.
        out.text = e.text.text;
        break;
      default: return;
    }
    events.push_back(std::move(out));
  }
};

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
Window::~Window() = default;

bool Window::HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as no display.
    if (value != nullptr && value[0] != '\0') return true;
  }
  return false;
}

std::unique_ptr<Window> Window::Create(int width, int height, std::string_view title, bool offscreen,
                                       std::string* error) {
  // The message is built before the caller's return destroys Impl, so SDL's error text is read
  // before the clean-up calls can change it.
  const auto fail = [&](std::string_view what) -> std::unique_ptr<Window> {
    const std::string message = Log::Join("window: ", what, ": ", SDL_GetError());
    if (error != nullptr) *error = message;
    else Log::Error(message);
    return nullptr;
  };
  if (width <= 0 || height <= 0) return fail(Log::Join("bad size ", width, " x ", height));
  // The offscreen driver must win over whatever the environment asks for.
  if (offscreen) SDL_SetHintWithPriority(kVideoDriverHint, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    // No Impl exists yet to reset the hint, so this path does it by hand.
    if (offscreen) SDL_ResetHint(kVideoDriverHint);
    return fail("cannot start the video driver");
  }
  auto impl = std::make_unique<Impl>();  // from here on its destructor undoes the set-up
  impl->offscreen = offscreen;
  // Attributes are global to SDL and could linger from an earlier window. They must be set before
  // SDL_CreateWindow, which picks the pixel format from them.
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // SDL wants a terminated string, which a string_view does not promise.
  const std::string name(title);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
  impl->window = SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (impl->window == nullptr) return fail("cannot create the window");
  impl->context = SDL_GL_CreateContext(impl->window);
  if (impl->context == nullptr) return fail("cannot create an OpenGL 3.3 core context");
  std::string missing;
  // Looking up GL functions needs a current context, and SDL_GL_CreateContext has just made this
  // one current.
  if (!impl->gl.Load(&LoadGl, missing)) return fail(Log::Join("the GL driver lacks ", missing));
  PinLoadedLibraries();
  // Offscreen frames have no display to wait for, so they run unthrottled; on-screen windows start
  // with vsync on.
  SDL_GL_SetSwapInterval(offscreen ? 0 : 1);
  Log::Info("window: ", width, " x ", height, offscreen ? " offscreen" : "", ", ",
            reinterpret_cast<const char*>(impl->gl.GetString(GL_RENDERER)), ", ",
            reinterpret_cast<const char*>(impl->gl.GetString(GL_VERSION)));
  // The constructor is private, so make_unique cannot reach it.
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

bool Window::Offscreen() const { return impl_->offscreen; }
Vector2 Window::Size() const { return impl_->DrawableSize(); }
const GlApi& Window::Gl() const { return impl_->gl; }

// The returned list belongs to the window and is cleared and refilled by the next call, so callers
// must copy whatever they want to keep longer.
const std::vector<WindowEvent>& Window::PollEvents() {
  impl_->events.clear();
  SDL_Event e;
  while (SDL_PollEvent(&e)) impl_->Translate(e);
  return impl_->events;
}

void Window::Present() { SDL_GL_SwapWindow(impl_->window); }

bool Window::ReadPixels(Image& out) const {
  const Vector2 size = Size();
  const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
  if (w <= 0 || h <= 0) return false;
  const GlApi& gl = impl_->gl;
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(w) * h * 4);
  // Rows are packed with no padding, which is what the stride below counts on.
  gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl.ReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  if (gl.GetError() != GL_NO_ERROR) return false;
  // GL reads bottom row first; images keep the top row first.
  out = Image(w, h);
  const std::size_t stride = static_cast<std::size_t>(w) * 4;
  // With h = 3, image row 0 is copied from GL row 2, row 1 from row 1 and row 2 from row 0.
  for (int y = 0; y < h; ++y) std::memcpy(out.At(0, y), &rows[(h - 1 - y) * stride], stride);
  // Alpha is every fourth byte, starting at index 3. Drawing may leave any value there, which
  // would make a saved screenshot partly transparent.
  for (std::size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
  return true;
}

bool Window::SetRelativeMouse(bool on) {
  if (SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE) == 0) return true;
  Log::Info("window: relative mouse mode unavailable here (", SDL_GetError(), ")");
  return false;
}

void Window::SetVsync(bool on) { SDL_GL_SetSwapInterval(on ? 1 : 0); }

void Window::SetTitle(std::string_view title) {
  const std::string name(title);
  SDL_SetWindowTitle(impl_->window, name.c_str());
}

}  // namespace eng
