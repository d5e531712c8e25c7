#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace zestivo {

class Window;

struct WindowEvent {
  enum class Kind {
    Press,
    Move,
    Release,
    KeyPress,
    Text,
    FocusGained,
    FocusLost,
    Minimised,
    Restored,
    Resized,
    Closed
  };

  Kind kind;
  int finger = 0;
  Vec2 position{0};  ///< In the logical screen's units.
  char key = 0;      ///< The key's ASCII character, in lower case, or a control code (see `Key`).
  std::string text;  ///< What was typed, in UTF-8, while text input is on.
};

/// What the player and the desktop do to a window. The mouse's left button is finger 0, and each finger on a touch
/// screen takes the lowest number that is free.
class WindowEvents {
 public:
  explicit WindowEvents(const Window& window);
  ~WindowEvents();

  /// The next event, if one is waiting.
  std::optional<WindowEvent> Poll();
  /// Sleeps until an event is waiting, or for that long.
  void Wait(float seconds) const;

 private:
  class Translator;

  std::unique_ptr<Translator> _translator;
};

}  // namespace zestivo
