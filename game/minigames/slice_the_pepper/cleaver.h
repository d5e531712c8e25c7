#pragma once

#include "game/minigames/slice_the_pepper/knife_controller.h"

namespace zestivo::slice_the_pepper {

/// The knife as the player feels it: the swing of the model, the thud on the belt and the juice of a cut.
class Cleaver final : public Component {
 public:
  struct Settings {
    Ref<KnifeController> knife;
    Ref<Node> model;  ///< A child of the knife.
    Ref<Node> stage;  ///< Takes the effects.
  };

  explicit Cleaver(const Settings& settings);

  void Press();
  /// The knife is let go only once it is down, so that even the shortest tap is a whole chop.
  void Release() { _released = true; }

 private:
  void OnLateUpdate() override;
  void Splash(const CutResult& cut);

  Ref<KnifeController> _knife;
  Ref<Node> _model;
  Ref<Node> _stage;
  bool _chopping = false;
  bool _released = false;
  bool _landed = false;
};

}  // namespace zestivo::slice_the_pepper
