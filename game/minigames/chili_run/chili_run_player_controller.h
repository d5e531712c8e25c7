#pragma once

#include "engine/physics/contact_listener.h"
#include "game/minigames/chili_run/chili_run_collectibles.h"
#include "game/minigames/chili_run/chili_run_movement.h"

namespace zestivo::chili_run {

class ChiliRunGameplay;

/// The physics layer of the finish line's volume.
inline constexpr int kFinishLineLayer = 11;

enum class Mode { Cooled, Firing, MuchFiring, Finish };

/// The runner: what it touches on the track sets how hot it runs, and the finish line ends the run.
class ChiliRunPlayerController final : public Component, public ContactListener {
 public:
  struct Settings {
    Ref<ChiliRunMovement> movement;
    Ref<Animator> animator;        ///< Triggers "Fire", "Cool" and "Finish".
    Ref<Animator> finishAnimator;  ///< The finish scenery's: trigger "Finish".
    Ref<Node> trial;               ///< The fire trail, shown while it runs very hot.
  };

  explicit ChiliRunPlayerController(const Settings& settings)
      : _movement(settings.movement),
        _animator(settings.animator),
        _finishAnimator(settings.finishAnimator),
        _trial(settings.trial) {}

  void InitializePlayer(ChiliRunGameplay& gamePlay);

  chili_run::Mode Mode() const { return _mode; }
  void SetMode(chili_run::Mode mode);
  void ReactToCollectible(CollectibleType type);

  ChiliRunMovement& Movement() const { return *_movement; }
  Animator& CharacterAnimator() const { return *_animator; }
  const ChiliRunCollectibles* CurrentCollectible() const { return _currentCollectible.Get(); }

 private:
  void OnTriggerEnter(Collider& other) override;
  void Finished();

  Ref<ChiliRunMovement> _movement;
  Ref<Animator> _animator;
  Ref<Animator> _finishAnimator;
  Ref<Node> _trial;
  Ref<ChiliRunCollectibles> _currentCollectible;
  Ref<ChiliRunGameplay> _gamePlay;
  chili_run::Mode _mode = chili_run::Mode::Cooled;
};

}  // namespace zestivo::chili_run
