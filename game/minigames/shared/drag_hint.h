#pragma once

#include "engine/scene/component.h"
#include "game/framework/interface/easy_tutorial_handler.h"

namespace zestivo {

/// Ends a tool's tutorial hand once the finger has dragged the tool a fair way in all, not at the first press or the
/// first twitch of a drag. A tool that follows the finger's motion does nothing for a press on the food, so a newcomer
/// who tries that, or nudges it, goes on being shown where to take hold and how to move.
class DragHint final : public Component {
 public:
  /// In the logical screen's units: about a sixth of its width.
  static constexpr float kDistance = 180;

  explicit DragHint(EasyTutorialHandler& tutorial) : _tutorial(tutorial) {}

  void Dragged(Vec2 delta);

 private:
  Ref<EasyTutorialHandler> _tutorial;
  float _dragged = 0;
};

}  // namespace zestivo
