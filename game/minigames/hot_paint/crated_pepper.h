#pragma once

#include "engine/render/painting/change_counter.h"
#include "game/minigames/hot_paint/spray_jet.h"

namespace zestivo::hot_paint {

/// The acting of one pepper: it shivers under the spray, and pops when it is covered.
class CratedPepper final : public Component {
 public:
  struct Settings {
    std::vector<Vec2> probes;
    Ref<ChangeCounter> counter;
    Ref<SprayJet> jet;
    Color paint;
  };

  explicit CratedPepper(Settings settings) : _settings(std::move(settings)) {}

  bool IsCovered() const { return _covered; }
  /// Jumps out of the crate and twirls.
  void Dance(float delay);

  Signal<> Covered;

 private:
  void OnUpdate() override;
  float BareShare() const;
  void Pop();

  Settings _settings;
  float _shiver = 0;
  bool _covered = false;
};

}  // namespace zestivo::hot_paint
