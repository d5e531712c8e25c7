#include "game/minigames/memory_match/memory_match_block.h"

#include <algorithm>

#include "game/framework/haptics/vibration_manager.h"
#include "game/minigames/memory_match/memory_match_controller.h"

namespace zestivo::memory_match {

MemoryMatchController& MemoryMatchBlock::Controller() { return *MemoryMatchController::Instance; }

void MemoryMatchBlock::Init() {
  for (const Ref<Node>& object : _objectTypes) object->SetActive(false);
  SelectedMainObject().SetActive(true);
}

void MemoryMatchBlock::ShowAnimation() { StartRoutine(Show()); }

Routine MemoryMatchBlock::Show() {
  PickingAnimation();
  co_await Seconds(kShowSeconds);
  CloseAnimation();
}

void MemoryMatchBlock::OnObjectSelected(const PointerEvent&) {
  VibrationManager::Vibrate(HapticKind::Selection);
  BlockOpen();
}

void MemoryMatchBlock::BlockOpen() {
  auto& opened = Controller().OpenedBlocks;
  if (std::ranges::find(opened, Ref<MemoryMatchBlock>(this)) != opened.end()) {
    CloseAnimation();
    ClearBlockFromOpenedList();
    return;
  }
  PickingAnimation();
  Controller().OpenBlock(*this);
}

void MemoryMatchBlock::ClearBlockFromOpenedList() {
  std::erase(Controller().OpenedBlocks, Ref<MemoryMatchBlock>(this));
}

void MemoryMatchBlock::ClearBlockFromRemainList() {
  std::erase(Controller().RemainBlocks, Ref<MemoryMatchBlock>(this));
}

}  // namespace zestivo::memory_match
