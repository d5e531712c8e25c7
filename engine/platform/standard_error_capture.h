#pragma once

namespace zestivo {

/// While it lives, what libraries print on standard error is held back; at its end that goes to the log instead.
class StandardErrorCapture {
 public:
  StandardErrorCapture();
  StandardErrorCapture(const StandardErrorCapture&) = delete;
  StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;
  ~StandardErrorCapture();

 private:
  int _terminal;
  int _captured;
};

}  // namespace zestivo
