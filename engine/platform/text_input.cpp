/*
 * Keeps its own switch beside SDL's, so IsOn gives the last request even when SDL's video part is
 * not running.
 */
#include "engine/platform/text_input.h"

#include <SDL.h>

namespace zestivo {
namespace {

bool& On() {
  static bool on = false;
  return on;
}

}  // namespace

void TextInput::Start() {
  On() = true;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void TextInput::Stop() {
  On() = false;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

bool TextInput::IsOn() { return On(); }

}  // namespace zestivo
