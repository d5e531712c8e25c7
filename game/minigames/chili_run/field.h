#pragma once

#include "engine/animation/animator.h"
#include "game/art/characters/eater.h"
#include "game/framework/hosting/lighting.h"
#include "game/minigames/chili_run/levels.h"

namespace zestivo::chili_run {

/// A clear summer day over the fields.
LightAndShadowSettings FieldLight();

/// The running track and the pepper field on both sides of it, from behind the start to beyond the finish.
void AddField(Node& track, const Layout& layout);

/// Hills, clouds and a farm on the horizon; a child of the camera rig, so that they stay in the distance.
void AddHorizon(Node& rig);

struct FinishScenery {
  Ref<Animator> animator;  ///< "Finish" fires the cannons and lets the crowd cheer.
  Ref<Node> endPosition;   ///< On top of the winners' podium.
};

/// The finish arch over the track at the finish distance, the podium past it and two fans who cheer.
FinishScenery AddFinishScenery(Node& stage);

void WarmUpField();

}  // namespace zestivo::chili_run
