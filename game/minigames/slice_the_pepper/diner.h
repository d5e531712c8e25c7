#pragma once

#include "game/art/characters/eater.h"
#include "game/minigames/slice_the_pepper/eat_point.h"

namespace zestivo::slice_the_pepper {

/// The acting at the end of the belt: watches the next pepper, snaps up halves and swats whole ones aside.
class Diner final : public Component {
 public:
  struct Settings {
    Ref<art::Eater> eater;
    Ref<EatPoint> eatPoint;
    Ref<Node> scrapPlate;
  };

  explicit Diner(const Settings& settings);

  void Cheer() { _cheering = true; }

 private:
  void OnUpdate() override;
  void SnapUp(Node& half, float seconds);
  void Savour(Node& half);
  void SwatAside(Node& vegetable);

  Ref<art::Eater> _eater;
  Ref<Node> _scrapPlate;
  int _mouthfulsInTheAir = 0;
  bool _cheering = false;
};

}  // namespace zestivo::slice_the_pepper
