#pragma once

#include <string>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/math.h"

namespace zestivo {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int id = 0;
  Vec2 position{0};
  Vec2 delta{0};  ///< Since the previous frame.
  TouchPhase phase = TouchPhase::Began;
};

/// Letters and digits are named by their character, as in `Key{'c'}`. Keys without a character take control codes
/// that no key types.
enum class Key {
  None = 0,
  Left = 2,
  Right = 6,
  Backspace = 8,
  Tab = 9,
  Enter = 13,
  Paste = 22,  ///< Control and V.
  Escape = 27,
  Space = 32,
  Delete = 127
};

/// This frame's raw input, whatever it landed on.
class Touches : public Current<Touches> {
 public:
  /// The fingers in the order they went down. Each is listed as `Began` for one frame and as `Ended` for one later
  /// frame, however short the tap was.
  static const std::vector<Touch>& All() { return Get()._touches; }
  static int Count() { return static_cast<int>(All().size()); }

  /// While off, a finger that lands when another is down is ignored until it is lifted.
  static bool IsMultiTouchEnabled() { return Get()._multiTouch; }
  static void SetMultiTouchEnabled(bool enabled) { Get()._multiTouch = enabled; }

  /// Whether the key went down in this frame.
  static bool WasKeyPressed(Key key);
  /// What was typed in this frame, in UTF-8, while text input was on.
  static const std::string& TypedText() { return Get()._typed; }

 private:
  friend class PointerRouter;

  void BeginFrame();
  void Begin(int id, Vec2 position);
  void Move(int id, Vec2 position);
  void End(int id);
  Touch* FindHeld(int id);

  std::vector<Touch> _touches;
  std::vector<size_t> _endingNextFrame;
  std::vector<Key> _pressedKeys;
  std::string _typed;
  bool _multiTouch = true;
};

}  // namespace zestivo
