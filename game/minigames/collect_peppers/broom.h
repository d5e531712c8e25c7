#pragma once

#include "game/minigames/collect_peppers/collect_leaves_broom_magnet.h"

namespace zestivo::collect_peppers {

struct Broom {
  Ref<CollectLeavesBroomMover> mover;
  Ref<CollectLeavesBroomMagnet> magnet;
  std::vector<Ref<Node>> looks;  ///< By item index; only the first is shown.
};

/// The whole broom at its starting place: body, head, the three looks and what flies up from them.
Broom AddBroom(Node& root, Camera& camera, CollectLeavesInputManager& input, CollectLeavesBaseMagnet& goal);

}  // namespace zestivo::collect_peppers
