#pragma once

#include <functional>
#include <string>

namespace zestivo::sdk {

/// The platform's alert with two buttons, above everything that the game draws.
class AlertService {
 public:
  struct Alert {
    std::string title;
    std::string message;
    std::string firstButton;
    std::string secondButton;
  };

  virtual ~AlertService() = default;

  /// Calls `done` once: with 0 for the first button, 1 for the second, and anything else when it was dismissed.
  virtual void Show(const Alert& alert, std::function<void(int result)> done) = 0;
};

}  // namespace zestivo::sdk
