#pragma once

#include <array>

#include "game/art/characters/eater.h"
#include "game/minigames/chili_run/chili_run_movement.h"

namespace zestivo::chili_run {

/// Swings the runner's legs and arms at a pace that follows the forward speed, leans it into the run and into its
/// turns, and turns it round to face the camera once it has finished.
class RunnerGait final : public Component {
 public:
  struct Settings {
    Ref<ChiliRunMovement> movement;
    Ref<Node> figure;
    std::array<Ref<Node>, 2> legs;
    std::array<Ref<Node>, 2> arms;
  };

  explicit RunnerGait(const Settings& settings) : _settings(settings) {}

  /// Spins round to the camera and hops for joy.
  void Celebrate();
  /// A shiver, after a cooling drink.
  void Shiver();

 private:
  void OnUpdate() override;

  Settings _settings;
  float _phase = 0;
  float _stride = 0;  ///< 0 standing, 1 at a full run.
  float _lastX = 0;
  float _lean = 0;
  bool _celebrating = false;
  float _celebrated = 0;
  float _shiver = 0;
  float _idle = 0;
  bool _started = false;
};

struct Runner {
  Ref<Node> body;  ///< What moves sideways, with the trigger volume.
  Ref<art::Eater> eater;
  Ref<Animator> animator;  ///< "Fire", "Cool" and "Finish".
  Ref<Node> fireTrail;
  Ref<RunnerGait> gait;
};

/// The chili that runs, standing on the body's origin and facing -z.
Runner AddRunner(Node& body, ChiliRunMovement& movement);

/// The runner's shapes, for a warm-up.
void WarmUpRunner();

}  // namespace zestivo::chili_run
