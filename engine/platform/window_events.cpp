/*
 * Turns SDL's event queue into the engine's own window events. `Poll` hands queued events to the
 * translator, which picks a branch by type, and skips those that mean nothing here. Mouse and
 * touch pass separate filters and meet in `FromContact`, which swaps SDL's ids for small finger
 * numbers. That table is kept between calls, so events must be translated in the order they
 * arrive.
 */
#include "engine/platform/window_events.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/text_input.h"
#include "engine/platform/window.h"

namespace zestivo {
namespace {

using Kind = WindowEvent::Kind;

// SDL gives arrows, function keys and the like codes far above this, with a high bit set, so one
// comparison sorts them out.
constexpr SDL_Keycode kLastAsciiKey = 127;

/// The device and its own number for the finger.
using Contact = std::pair<SDL_TouchID, SDL_FingerID>;

std::optional<WindowEvent> FromWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return WindowEvent{Kind::FocusGained};
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return WindowEvent{Kind::FocusLost};
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return WindowEvent{Kind::Minimised};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return WindowEvent{Kind::Restored};
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return WindowEvent{Kind::Resized};
    default:
      return std::nullopt;
  }
}

/// Keys without a character are named by control codes that no key types; see `Key`.
char CodeOf(const SDL_Keysym& key) {
  // In ASCII these are Ctrl+B, Ctrl+F and Ctrl+V. SDL reports the plain letter even while Ctrl is
  // held, so Ctrl+V arrives as 118 and becomes 22 here.
  constexpr char kLeft = 2, kRight = 6, kPaste = 22;
  if (key.sym == SDLK_LEFT) return kLeft;
  if (key.sym == SDLK_RIGHT) return kRight;
  if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) return kPaste;
  return key.sym > 0 && key.sym <= kLastAsciiKey ? static_cast<char>(key.sym) : 0;
}

std::optional<WindowEvent> FromKey(const SDL_KeyboardEvent& event) {
  // Held keys that edit text repeat; the others count once.
  const char code = CodeOf(event.keysym);
  const bool repeats = code == '\b' || code == 127 || code == 2 || code == 6;
  if (code == 0 || (event.repeat && !repeats)) return std::nullopt;
  return WindowEvent{.kind = Kind::KeyPress, .key = code};
}

}  // namespace

class WindowEvents::Translator {
 public:
  explicit Translator(const Window& window) : _window(window) {}

  std::optional<WindowEvent> Translate(const SDL_Event& event) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
        return FromButton(Kind::Press, event.button);
      case SDL_MOUSEMOTION:
        return FromMouse(Kind::Move, event.motion.which, Vec2(event.motion.x, event.motion.y));
      case SDL_MOUSEBUTTONUP:
        return FromButton(Kind::Release, event.button);
      case SDL_FINGERDOWN:
        return FromTouch(Kind::Press, event.tfinger);
      case SDL_FINGERMOTION:
        return FromTouch(Kind::Move, event.tfinger);
      case SDL_FINGERUP:
        return FromTouch(Kind::Release, event.tfinger);
      case SDL_KEYDOWN:
        return FromKey(event.key);
      case SDL_TEXTINPUT:
        return WindowEvent{.kind = Kind::Text, .text = event.text.text};
      case SDL_WINDOWEVENT:
        // The releases of these fingers may never be reported.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) _fingers.clear();
        return FromWindow(event.window);
      case SDL_QUIT:
        return WindowEvent{Kind::Closed};
      default:
        return std::nullopt;
    }
  }

 private:
  std::optional<WindowEvent> FromButton(Kind kind, const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return std::nullopt;
    return FromMouse(kind, event.which, Vec2(event.x, event.y));
  }

  // SDL echoes touches as mouse events, and can echo the mouse as touches.
  std::optional<WindowEvent> FromMouse(Kind kind, Uint32 mouse, Vec2 windowPoint) {
    if (mouse == SDL_TOUCH_MOUSEID) return std::nullopt;
    // The mouse borrows an id that `FromTouch` turns away, so it cannot be mistaken for a finger.
    return FromContact(kind, {SDL_MOUSE_TOUCHID, 0}, windowPoint);
  }

  std::optional<WindowEvent> FromTouch(Kind kind, const SDL_TouchFingerEvent& event) {
    const bool isTouchPad = event.windowID == 0;
    if (event.touchId == SDL_MOUSE_TOUCHID || isTouchPad) return std::nullopt;
    // SDL gives finger positions as fractions of the window: 0.5 across a window 540 wide becomes
    // 270.
    return FromContact(kind, {event.touchId, event.fingerId}, Vec2(event.x, event.y) * Vec2(_window.Size()));
  }

  // A contact gets a number at its press and gives it back at its release. Without a known press,
  // a move or release is dropped: a mouse hovering with no button down, or a finger forgotten when
  // focus was lost.
  std::optional<WindowEvent> FromContact(Kind kind, Contact contact, Vec2 windowPoint) {
    auto slot = std::find(_fingers.begin(), _fingers.end(), contact);
    if (slot == _fingers.end()) {
      if (kind != Kind::Press) return std::nullopt;
      slot = FreeSlot();
    }
    *slot = kind == Kind::Release ? std::nullopt : std::optional(contact);
    return WindowEvent{kind, static_cast<int>(slot - _fingers.begin()), _window.ToScreen(windowPoint)};
  }

  // With fingers 0 and 1 down, lifting 0 leaves a gap, so 1 keeps its number and the next press
  // takes 0. Without a gap the table grows, which can move its storage, so use the returned
  // iterator.
  std::vector<std::optional<Contact>>::iterator FreeSlot() {
    const auto slot = std::find(_fingers.begin(), _fingers.end(), std::nullopt);
    return slot != _fingers.end() ? slot : _fingers.emplace(slot);
  }

  // The window must outlive the `WindowEvents` built on it.
  const Window& _window;
  std::vector<std::optional<Contact>> _fingers;  ///< By finger number.
};

WindowEvents::WindowEvents(const Window& window) : _translator(std::make_unique<Translator>(window)) {
  // The click that focuses the window counts as a tap too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // A desktop starts with text input on; here a text field turns it on while it has focus.
  TextInput::Stop();
}

// Defined here because `unique_ptr` needs the complete `Translator` to delete it.
WindowEvents::~WindowEvents() = default;

std::optional<WindowEvent> WindowEvents::Poll() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (const auto translated = _translator->Translate(event)) return translated;
  }
  return std::nullopt;
}

// The null pointer leaves the event in the queue for `Poll`. Time is cut to whole milliseconds, so
// 0.0005 seconds becomes 0.
void WindowEvents::Wait(float seconds) const { SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000)); }

}  // namespace zestivo
