#include <gtest/gtest.h>

#include "engine/input/touches.h"
#include "game/framework/levels/level_manager.h"
#include "game/minigames/slice_the_pepper/knife_controller.h"
#include "game/minigames/slice_the_pepper/template.h"
#include "tools/autoplay/playthrough.h"

namespace zestivo::autoplay {
namespace {

using SlicePlayerTest = testing::TestWithParam<int>;
INSTANTIATE_TEST_SUITE_P(, SlicePlayerTest, testing::Range(0, slice_the_pepper::Template().variants));

// This game is won even without a touch, so its win alone says nothing about the knife.
TEST_P(SlicePlayerTest, ChopsEveryVegetableOnce) {
  const Object listener;
  int cuts = 0;
  LevelManager::LevelSessionStarted.Connect(listener, [&] {
    RunningGame()->GetNode().FindInTree<slice_the_pepper::KnifeController>()->Cut.Connect(listener, [&] {
      ++cuts;
      EXPECT_EQ(Touches::Count(), 1) << "The knife cut while it was at rest";
    });
  });

  Playthrough({.game = "SliceThePepper", .variant = GetParam()}, {.framesPerSecond = 30}).PlayLevel();

  EXPECT_EQ(cuts, 3);
}

}  // namespace
}  // namespace zestivo::autoplay
