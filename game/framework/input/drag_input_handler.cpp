/*
 * Keeps a list of pressed fingers and relays the drags of the front one.
 */
#include "game/framework/input/drag_input_handler.h"

namespace zestivo {
namespace {

constexpr size_t kStackCapacity = 10;

}  // namespace

void DragInputHandler::OnObjectSelected(const PointerEvent& event) {
  _interactStart = true;
  if (_pointerStack.size() >= kStackCapacity) _pointerStack.clear();
  TakeOffStack(event.id);
  _pointerStack.push_back(event.id);
  PointerDownInput.Raise();
}

void DragInputHandler::OnObjectDragged(const PointerEvent& event) {
  if (event.id == (_pointerStack.empty() ? 0 : _pointerStack.front())) DragInput.Raise(event);
}

void DragInputHandler::TakeOffStack(int id) {
  // Releasing 2 from {1, 2, 3} leaves {3, 1}, so 3 leads next; an unlisted id changes nothing.
  if (std::erase(_pointerStack, id) > 0) std::ranges::reverse(_pointerStack);
}

}  // namespace zestivo
