#pragma once

#include "engine/animation/tween.h"
#include "game/art/characters/eater.h"
#include "game/minigames/collect_peppers/collect_leaves_base_magnet.h"
#include "game/minigames/collect_peppers/pepper_deactivater.h"

namespace zestivo::collect_peppers {

/// The acting at the far end: watches the broom, gapes at what comes, gulps, and breathes fire after a big mouthful.
class Diner final : public Component {
 public:
  struct Settings {
    Ref<CollectLeavesBaseMagnet> goal;
    Ref<PepperDeactivater> mouth;
    Ref<Node> broom;
  };

  explicit Diner(const Settings& settings);

  /// Lobs the model of a pepper that has left the field into the mouth.
  void CatchEscape(Node& pepper);
  void Cheer() { _cheering = true; }

 private:
  art::Eater& Eater() const { return _mouth->CurrentAnimator().GetNode().Get<art::Eater>(); }
  void OnLateUpdate() override;
  /// A load arrives all at once; this lets it rain into the mouth pepper by pepper.
  void LineUp(Node& pepper);
  void Lob(Node& pepper, float height, float seconds);
  void Gulp(Node& model);
  void Savour();

  Ref<CollectLeavesBaseMagnet> _goal;
  Ref<PepperDeactivater> _mouth;
  Ref<Node> _broom;
  int _inTheAir = 0;
  int _mouthful = 0;
  double _lastLanding = 0;
  Tween _savouring;
  bool _cheering = false;
};

}  // namespace zestivo::collect_peppers
