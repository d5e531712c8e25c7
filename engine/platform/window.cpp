#include "engine/platform/window.h"

#include <SDL.h>

#include "engine/core/screen.h"
#include "engine/platform/letterbox.h"
#include "engine/platform/memory_policy.h"
#include "engine/platform/standard_error_capture.h"

namespace zestivo {
namespace {

constexpr glm::ivec2 kUsualSize{540, 960};
constexpr glm::ivec2 kSmallestSize{90, 160};
constexpr float kShareOfDesktop = 0.9f;

[[noreturn]] void Fail(const std::string& what) { throw GraphicsError(what + ": " + SDL_GetError()); }

glm::ivec2 SizeThatFitsDesktop() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kUsualSize;
  const int unit = static_cast<int>(std::min(desktop.w / 9.0f, desktop.h / 16.0f) * kShareOfDesktop);
  return glm::max(glm::ivec2(9, 16) * unit, kSmallestSize);
}

/// Without a display SDL falls back on drivers that show nothing, and the game would run unseen.
bool IsInvisibleFallback() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void AskForContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

struct Window::Native {
  ~Native() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

Window::Window(const Settings& settings) : _native(std::make_unique<Native>()) {
  if (settings.offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nothing reads this window's events, so an interrupt must not be turned into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // A game in a window should leave the desktop's effects and screen saver alone.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Without a working driver EGL reports a failure, where GLX ends the process.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  const StandardErrorCapture driverComplaints;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot open a display");
  if (IsInvisibleFallback()) throw GraphicsError("Cannot open a display: none was found");

  AskForContext();
  const glm::ivec2 size = settings.size.value_or(settings.offscreen ? kUsualSize : SizeThatFitsDesktop());
  _native->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                     size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!_native->window) Fail("Cannot open a window with OpenGL ES 3.0");
  SDL_SetWindowMinimumSize(_native->window, std::min(size.x, kSmallestSize.x), std::min(size.y, kSmallestSize.y));

  _native->context = SDL_GL_CreateContext(_native->window);
  if (!_native->context) Fail("Cannot start OpenGL ES 3.0");
  SDL_GL_SetSwapInterval(settings.offscreen ? 0 : 1);
  FitScreen();
  // Most of what the driver ran so far ran only to load it.
  ReleaseIdleCode();
}

Window::~Window() = default;

glm::ivec2 Window::Size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(_native->window, &size.x, &size.y);
  return glm::max(size, 1);
}

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(_native->window, &size.x, &size.y);
  return glm::max(size, 1);
}

void Window::FitScreen() const {
  const glm::ivec2 pixels = PixelSize();
  Screen::FitTo(pixels.x, pixels.y);
}

Vec2 Window::ToScreen(Vec2 windowPoint) const {
  const Vec2 share = windowPoint / Vec2(Size());
  const glm::ivec2 pixels = PixelSize();
  return Letterbox::In(pixels).ToScreen(Vec2(share.x, 1 - share.y) * Vec2(pixels));
}

void Window::Swap() { SDL_GL_SwapWindow(_native->window); }

}  // namespace zestivo
