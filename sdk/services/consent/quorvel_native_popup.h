#pragma once

#include <functional>
#include <string>

namespace zestivo::sdk {

/// A question with two buttons, in the platform's alert. It comes back until one of them is pressed.
class QuorvelNativePopup {
 public:
  static constexpr int platformRightResult = 0;
  static constexpr int platformLeftResult = 1;

  struct Choice {
    std::string caption;
    std::function<void()> action;
  };

  QuorvelNativePopup(std::string title, std::string description, Choice left, Choice right)
      : _title(std::move(title)),
        _description(std::move(description)),
        _left(std::move(left)),
        _right(std::move(right)) {}

  /// The alert keeps a copy, so this object need not last.
  void Show() const;

 private:
  void OnResulted(int result) const;

  std::string _title;
  std::string _description;
  Choice _left;
  Choice _right;
};

}  // namespace zestivo::sdk
