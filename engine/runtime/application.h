#pragma once

#include "engine/platform/quit_request.h"
#include "engine/platform/window_events.h"
#include "engine/runtime/frame_pacer.h"

namespace zestivo {

class Engine;
class Renderer;

/// The loop of a game in a window: events, one frame of the engine, the picture, sleep.
class Application {
 public:
  /// The most frames that a second will have.
  static int TargetFrameRate() { return _targetFrameRate; }
  static void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = std::max(framesPerSecond, 1); }

  Application(Engine& engine, Window& window, Renderer& renderer);

  /// Returns when the window is closed or somebody calls `RequestQuit`. No frames run while the window is minimised.
  void Run();

 private:
  void HandleEvents();
  void Handle(const WindowEvent& event);
  void SetMinimised(bool minimised);
  void ShowFrame();
  void SleepUntilNextFrame();

  static inline int _targetFrameRate = 60;

  Engine& _engine;
  Window& _window;
  Renderer& _renderer;
  WindowEvents _events;
  FramePacer _pacer;
  bool _isMinimised = false;
};

}  // namespace zestivo
