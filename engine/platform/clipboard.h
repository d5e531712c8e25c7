#pragma once

#include <string>

namespace zestivo {

/// The desktop's clipboard, or one of the process's own while there is no window.
class Clipboard {
 public:
  static std::string Text();
  static void SetText(const std::string& text);
};

}  // namespace zestivo
