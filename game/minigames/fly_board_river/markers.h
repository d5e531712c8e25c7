#pragma once

#include "engine/scene/component.h"

namespace zestivo::fly_board_river {

// Marks on the ride's trigger volumes, which tell the rider what it has flown into. They hold nothing and do nothing.

class ObstacleTrigger final : public Component {};
class ScoreTrigger final : public Component {};
class FinishLineTrigger final : public Component {};
/// A little before the line: it lights the finish's fireworks.
class FinishParticleTrigger final : public Component {};

}  // namespace zestivo::fly_board_river
