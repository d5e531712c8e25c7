#pragma once

#include <vector>

#include "game/art/characters/eater.h"
#include "game/minigames/microscope_search/red_button.h"
#include "game/minigames/microscope_search/sick_pepper_cell.h"

namespace zestivo::microscope_search {

/// The acting at the bench: frets over the pepper, peers into the microscope once the button is pressed, nods at
/// every cell that heals and cheers when they all have.
class Scientist final : public Component {
 public:
  struct Settings {
    Ref<art::Eater> eater;
    Ref<RedButton> button;
    std::vector<Ref<SickPepperCell>> cells;
    Ref<Node> eyepiece;
    Ref<Node> patient;
  };

  explicit Scientist(Settings settings) : _settings(std::move(settings)) {}

 private:
  void OnStart() override;
  void OnHealed();

  Settings _settings;
  size_t _healed = 0;
  Vec3 _rest = kZero;
  Vec3 _restEuler = kZero;
};

}  // namespace zestivo::microscope_search
