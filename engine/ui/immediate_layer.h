#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "engine/ui/painter.h"

namespace zestivo {

/// Immediate-mode drawing, for diagnostics and the like: no nodes and no touches. While it is live, `draw` is called
/// for every frame that is drawn, with a painter in screen units from the bottom left. It must not change the game.
class ImmediateLayer final : public Component, private ScreenLayer {
 public:
  struct Settings {
    Delegate<Painter&> draw;
    int order = 20000;
  };

  explicit ImmediateLayer(Settings settings) : _settings(std::move(settings)) {}

 private:
  void OnEnable() override { Live().Add(*this); }
  void OnDisable() override { Live().Remove(*this); }
  int Order() const override { return _settings.order; }
  void Draw(DrawList& list) override;

  Settings _settings;
};

}  // namespace zestivo
