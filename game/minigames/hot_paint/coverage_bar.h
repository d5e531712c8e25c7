#pragma once

#include "engine/ui/image.h"
#include "game/minigames/shared/drag_tool/change_counter_behaviour.h"

namespace zestivo::hot_paint {

/// Shows how far the painting has come towards the watcher's target.
class CoverageBar final : public Component {
 public:
  struct Settings {
    Ref<Node> holder;  ///< On the canvas; it is shown together with this component's level.
    Ref<Image> bar;
    Ref<ChangeCounterBehaviour> watcher;
  };

  explicit CoverageBar(const Settings& settings)
      : _holder(settings.holder), _bar(settings.bar), _watcher(settings.watcher) {}

 private:
  void OnCreate() override { _holder->SetActive(true); }
  void OnStart() override { _bareCount = Count(); }
  void OnUpdate() override { _bar->SetFillAmount(InverseLerp(_bareCount, _watcher->PaintValue, Count())); }
  float Count() const { return static_cast<float>(_watcher->Counter->Count()); }

  Ref<Node> _holder;
  Ref<Image> _bar;
  Ref<ChangeCounterBehaviour> _watcher;
  float _bareCount = 0;
};

}  // namespace zestivo::hot_paint
