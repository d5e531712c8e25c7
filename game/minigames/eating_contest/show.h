#pragma once

#include "game/minigames/eating_contest/eating_contest_controller.h"

namespace zestivo::eating_contest {

/// What the rules know nothing of: the eater's eyes on the wanted pepper, juice at the mouth, the crowd's cheers and
/// the rivals' own bites. It sits on a level and follows the running controller.
class ContestShow final : public Component {
 public:
  struct Settings {
    Ref<EatingContestController> controller;
    Ref<EatingContestLevel> level;
    std::vector<Ref<CharacterController>> rivals;
    std::vector<Ref<Node>> crowd;
  };

  explicit ContestShow(Settings settings) : _settings(std::move(settings)) {}

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnResolved(TrueDirection side, bool isRight);
  void OnSwallowed(Node& pepper);
  void Cheer(float seconds);

  Settings _settings;
  RandomStream _whims{3};
  std::vector<float> _untilRivalBite;
  float _cheering = 0;
};

}  // namespace zestivo::eating_contest
