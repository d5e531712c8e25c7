/*
 * Turns pointer events into presses and clicks, following one finger at a time: the first to go
 * down holds the button until it is lifted or the button is disabled. Sliding off and back on
 * changes the pressed state without giving the finger up. `OnPointerUp` has to come before
 * `OnPointerClick`, which accepts just the finger that the lift has recorded.
 */
#include "engine/ui/button.h"

#include "engine/scene/scene.h"
#include "engine/ui/label.h"

namespace zestivo {

std::vector<Button*> Button::AllPressable() {
  std::vector<Button*> buttons = Scene::Root().FindAllInTree<Button>();
  std::erase_if(buttons, [](const Button* button) { return !button->PressPoint(); });
  return buttons;
}

Button* Button::FindPressable(std::string_view nameOrCaption) {
  for (Button* button : AllPressable()) {
    if (button->GetNode().Name() == nameOrCaption || button->Caption() == nameOrCaption) return button;
  }
  return nullptr;
}

std::string Button::Caption() const {
  for (const Label* label : GetNode().FindAllInTree<Label>()) {
    if (label->IsLive()) return label->Text();
  }
  return "";
}

// With the finger forgotten, its later lift matches nothing and cannot lead to a click.
void Button::OnDisable() {
  _finger.reset();
  SetPressed(false);
}

void Button::OnPointerDown(const PointerEvent& event) {
  if (_finger || !AcceptsInput()) return;
  _finger = event.id;
  SetPressed(true);
}

void Button::OnPointerUp(const PointerEvent& event) {
  _liftedFinger.reset();
  if (_finger != event.id) return;
  // `_liftedFinger` is empty here, so the swap records the finger and frees the button for the
  // next one.
  std::swap(_liftedFinger, _finger);
  SetPressed(false);
}

void Button::OnPointerClick(const PointerEvent& event) {
  if (_liftedFinger == event.id && AcceptsInput()) Clicked.Raise();
}

void Button::OnPointerEnter(const PointerEvent& event) {
  if (_finger == event.id && AcceptsInput()) SetPressed(true);
}

void Button::OnPointerExit(const PointerEvent& event) {
  if (_finger == event.id) SetPressed(false);
}

void Button::SetPressed(bool pressed) {
  // The state is updated before the signal goes out, and an unchanged state raises nothing, so
  // listeners get true and false in turn.
  if (std::exchange(_pressed, pressed) != pressed) PressedChanged.Raise(pressed);
}

Button& AddButton(Node& parent, std::string name, const Placement& placement, Button::Settings settings) {
  return AddWidget(parent, std::move(name), placement).Add<Button>(std::move(settings));
}

}  // namespace zestivo
