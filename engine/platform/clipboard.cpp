/*
 * Passes text to and from SDL once its video subsystem is up, and until then keeps it in a static
 * string.
 */
#include "engine/platform/clipboard.h"

#include <SDL.h>
#include <fmt/core.h>

#include <memory>

#include "engine/core/log.h"

namespace zestivo {
namespace {

std::string& OwnClipboard() {
  static std::string text;
  return text;
}

}  // namespace

std::string Clipboard::Text() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return OwnClipboard();
  // SDL allocates this text, so it must go back through SDL_free.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    OwnClipboard() = text;
  } else if (SDL_SetClipboardText(text.c_str()) != 0) {
    Log::Warning(fmt::format("Cannot copy to the clipboard: {}", SDL_GetError()));
  }
}

}  // namespace zestivo
