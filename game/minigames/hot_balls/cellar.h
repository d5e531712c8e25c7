#pragma once

#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "game/art/characters/eater.h"
#include "game/minigames/hot_balls/destructible_terrain.h"
#include "game/minigames/hot_balls/levels.h"

// The place: a cross-section of warm garden earth under a row of pepper plants, and below it a cellar kitchen where a
// chef waits by a pot for the hot pepper balls to drop in.
namespace zestivo::hot_balls {

DestructibleTerrain::Settings GroundSettings(const Layout& layout);
/// The hollows' dark back, the grass and plants on top, the stone sides and the cellar below.
void AddScenery(Node& level, const Layout& layout);

/// The pot on the cellar floor; its animator takes "Cook" and "Close".
Animator& AddPot(Node& level);
/// The chef beside the pot.
art::Eater& AddChef(Node& level);

Material HotBallMaterial();
Material ColdBallMaterial();
MeshPtr BallMesh();
void WarmUpCellar();

}  // namespace zestivo::hot_balls
