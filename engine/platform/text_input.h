#pragma once

namespace zestivo {

/// Whether the keyboard types text: on a phone this shows the on-screen keyboard, on a desktop it lets an input method
/// compose. Off at first; with no window it is only a switch.
class TextInput {
 public:
  static void Start();
  static void Stop();
  static bool IsOn();
};

}  // namespace zestivo
