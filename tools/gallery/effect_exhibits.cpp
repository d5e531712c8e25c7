/*
 * Sets the game's effects against a striped wall, with a camera in front. The bursts are set off
 * as the stage is built, in two columns at x -1.5 and 1.5; the streams are placed by position and
 * angle.
 */
#include "tools/gallery/effect_exhibits.h"

#include "engine/animation/trail.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/celebration.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/effects/streams.h"
#include "game/art/palette.h"
#include "game/art/scenery/stage.h"
#include "game/art/textures.h"

namespace zestivo::gallery {
namespace {

using namespace art;

// The wall stands at z 4, behind effects placed at z 0, and the camera looks from z -15. The
// camera is returned for `CelebrateWin`, which needs it; the other builders ignore it.
Camera& AddBackdrop(Node& stage) {
  AddWall(stage, {.texture = Stripes(kMint, kCream), .center = {0.8f, 0, 4}, .tile = 3.2f});
  return AddCamera(stage, {.from = {0, 3, -15}, .at = kZero});
}

}  // namespace

void BuildBursts(Node& stage) {
  AddBackdrop(stage);
  SplashJuice(stage, {-1.5f, 3.4f, 0}, kRed);
  ScatterSeeds(stage, {1.5f, 3.4f, 0});
  PuffSmoke(stage, {-1.5f, 1.2f, 0});
  BurstSparkles(stage, {1.5f, 1.5f, 0});
  BurstCoins(stage, {-1.5f, -2, 0});
  BurstHearts(stage, {1.5f, -1.7f, 0});
  BurstConfetti(stage, {-1.5f, -5, 0});
  PopRing(stage, {1.5f, -4, 0});
}

void BuildStreams(Node& stage) {
  AddBackdrop(stage);
  AddFlame(stage, {.position = {-2.5f, 3.8f, 0}, .euler = {0, 90, 0}, .scale = 1.4f, .reach = 1.4f});
  AddFlame(stage, {.position = {-1.6f, 0, 0}, .euler = kPointingUp, .reach = 0.6f});
  AddSteam(stage, {.position = {0.7f, 0, 0}, .euler = kPointingUp});
  AddSparkles(stage, {.position = {1.5f, -1.7f, 0}});
  AddSpray(stage, kRed, {.position = {-2.5f, -1.7f, 0}, .euler = {-30, 90, 0}});

  // The comet sits off the hub, so the wheel's spin carries it round in a circle and gives the
  // trail a path to draw. At 500 degrees per second a turn takes 360 / 500 = 0.72 s.
  Node& wheel = stage.AddChild("Wheel", {.position = {0, -4, 0}});
  wheel.Add<Spin>({.degreesPerSecond = 500, .axis = kForward});
  wheel.AddChild("Comet", {.position = kRight}).Add<Trail>({.style = {.color = {{0, kYellow}, {1, kRed}}}});
}

void BuildCelebration(Node& stage) { CelebrateWin(AddBackdrop(stage)); }

}  // namespace zestivo::gallery
