/*
 * Drives a windowed game until a quit is requested. Each turn of the loop first empties the
 * window's event queue into the pointer router, the engine and the window, then either shows a
 * frame and sleeps or, while minimised, just waits for events. Everything runs on the thread that
 * calls `Run`.
 */
#include "engine/runtime/application.h"

#include <thread>

#include "engine/core/time.h"
#include "engine/input/pointer_router.h"
#include "engine/platform/rumble.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/runtime/engine.h"

namespace zestivo {
namespace {

/// How soon a minimised game notices a request to quit.
constexpr float kMinimisedWakeSeconds = 0.25f;

}  // namespace

Application::Application(Engine& engine, Window& window, Renderer& renderer)
    : _engine(engine), _window(window), _renderer(renderer), _events(window) {}

void Application::Run() {
  // Looking for game pads is slow on some systems, so the first picture comes before it.
  ShowFrame();
  Rumble rumble(Haptics::Get());

  // Events are handled before each test, so a `Closed` event ends the loop without another frame.
  for (HandleEvents(); !IsQuitRequested(); HandleEvents()) {
    if (_isMinimised) {
      _events.Wait(kMinimisedWakeSeconds);
    } else {
      ShowFrame();
      rumble.Update();
      SleepUntilNextFrame();
    }
  }
}

void Application::HandleEvents() {
  while (const std::optional<WindowEvent> event = _events.Poll()) Handle(*event);
}

void Application::Handle(const WindowEvent& event) {
  using enum WindowEvent::Kind;
  switch (event.kind) {
    case Press:
      return PointerRouter::Press(event.finger, event.position);
    case Move:
      return PointerRouter::Move(event.finger, event.position);
    case Release:
      return PointerRouter::Release(event.finger, event.position);
    case KeyPress:
      return PointerRouter::PressKey(Key{event.key});
    case Text:
      return PointerRouter::Type(event.text);
    case FocusGained:
      return _engine.SetFocused(true);
    case FocusLost:
      return _engine.SetFocused(false);
    case Minimised:
      return SetMinimised(true);
    case Restored:
      return SetMinimised(false);
    case Resized:
      return _window.FitScreen();
    case Closed:
      return RequestQuit();
  }
}

void Application::SetMinimised(bool minimised) {
  _isMinimised = minimised;
  _engine.SetPaused(minimised);
}

void Application::ShowFrame() {
  _engine.RunFrame();
  _renderer.DrawFrame();
  _window.Swap();
}

void Application::SleepUntilNextFrame() {
  // The division must be in floating point, as 1 / 60 in integers is 0. At 60 frames a second,
  // with the last frame due at 1.000 s, one that ends at 1.010 sleeps about 6.7 ms; one that ends
  // at 1.050 is over two periods late, so the schedule restarts there without a sleep.
  const double seconds = _pacer.SecondsUntilNextFrame(Time::RealNow(), 1.0 / _targetFrameRate);
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace zestivo
