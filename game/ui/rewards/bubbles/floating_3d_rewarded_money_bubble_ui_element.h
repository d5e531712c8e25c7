#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/ui/feedback_type.h"

namespace zestivo {

class Floating3DRewardedMoneyBubbleUIElement final : public Component {
 public:
  /// The bubble's ad was watched: the money, whether it is secondary, and the feedback.
  static inline Signal<int, bool, FeedbackType> RewardedWatched;
};

}  // namespace zestivo
