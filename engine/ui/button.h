#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "engine/ui/widget.h"

namespace zestivo {

/// Makes a widget clickable. It has no look of its own: give it images and labels, and move them on `PressedChanged`.
class Button final : public Control {
 public:
  struct Settings {
    bool interactable = true;
  };

  explicit Button(Settings settings) : Control(settings.interactable) {}

  /// The buttons that a finger could press right now, in the scene's order; see `PressPoint`.
  static std::vector<Button*> AllPressable();
  /// The first of those whose node has that name or whose caption is that text, or null.
  static Button* FindPressable(std::string_view nameOrCaption);

  /// The text of the first live label on or below it.
  std::string Caption() const;
  bool IsPressed() const { return _pressed; }

  /// A finger went down on it and was lifted on it.
  Signal<> Clicked;
  /// True while that finger is on it. Every true is followed by a false, even when the button is disabled meanwhile.
  Signal<bool> PressedChanged;

 private:
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

  void SetPressed(bool pressed);

  std::optional<int> _finger;
  std::optional<int> _liftedFinger;
  bool _pressed = false;
};

Button& AddButton(Node& parent, std::string name, const Placement& placement, Button::Settings settings = {});

}  // namespace zestivo
