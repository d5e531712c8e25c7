#pragma once

#include <vector>

#include "game/minigames/eating_contest/character_controller.h"
#include "game/minigames/eating_contest/pepper.h"
#include "game/minigames/eating_contest/queue_controller.h"
#include "game/ui/rewards/tools/rewarded_object_activator.h"

namespace zestivo::eating_contest {

/// One layout of the contest: its table and queue, its pairs, and one eater for each item index.
class EatingContestLevel final : public Component {
 public:
  struct Settings {
    std::vector<Ref<CharacterController>> characterController;  ///< By item index; 0 is the default eater.
    std::vector<PepperQueue> pepperQueueList;
    Ref<zestivo::RewardedObjectActivator> rewardedObjectActivator;
    Ref<zestivo::eating_contest::QueueController> queueController;
  };

  explicit EatingContestLevel(Settings settings)
      : CharacterControllers(std::move(settings.characterController)),
        PepperQueueList(std::move(settings.pepperQueueList)),
        RewardedObjectActivator(settings.rewardedObjectActivator),
        QueueController(settings.queueController) {}

  std::vector<Ref<CharacterController>> CharacterControllers;
  std::vector<PepperQueue> PepperQueueList;
  Ref<zestivo::RewardedObjectActivator> RewardedObjectActivator;
  Ref<zestivo::eating_contest::QueueController> QueueController;
};

}  // namespace zestivo::eating_contest
