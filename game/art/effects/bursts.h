#pragma once

#include "engine/core/color.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

// Effects that play once and remove themselves. Each lives under `parent`, on its layer, and goes when that does, so
// choose the stage and not the thing that is about to vanish. Positions are in the world.
namespace zestivo::art {

struct BurstOptions {
  /// 1 suits an object about one unit across. The parent's own scale plays no part.
  float scale = 1;
  Vec3 direction = kUp;  ///< Where most of it flies.
  Timeline timeline = Timeline::Game;
};

/// Fat glossy drops.
void SplashJuice(Node& parent, Vec3 position, Color color, const BurstOptions& options = {});
void ScatterSeeds(Node& parent, Vec3 position, const BurstOptions& options = {});
/// Round clouds that hide something appearing, vanishing or landing.
void PuffSmoke(Node& parent, Vec3 position, Color color = kWhite, const BurstOptions& options = {});
void BurstSparkles(Node& parent, Vec3 position, const BurstOptions& options = {});
void BurstConfetti(Node& parent, Vec3 position, const BurstOptions& options = {});
void BurstCoins(Node& parent, Vec3 position, const BurstOptions& options = {});
void BurstHearts(Node& parent, Vec3 position, const BurstOptions& options = {});
/// A ring that snaps outwards, facing the camera: the mark of a tap or a hit.
void PopRing(Node& parent, Vec3 position, Color color = kWhite, const BurstOptions& options = {});

}  // namespace zestivo::art
