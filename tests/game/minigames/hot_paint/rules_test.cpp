/*
 * Runs every test once for level 0 and once for level 1, checking the level's look, when paint
 * lands and how the game ends. The fixture starts the game in its constructor, so each test begins
 * with its level running. Progress is read from the change counter, whose count falls as spots are
 * painted.
 */
#include "game/minigames/hot_paint/hot_paint_minigame_manager.h"
#include "game/minigames/hot_paint/paint_job.h"
#include "game/minigames/hot_paint/template.h"
#include "game/minigames/shared/drag_tool/change_counter_behaviour.h"
#include "tests/game/minigames/shared/drag_game_test.h"

namespace zestivo::hot_paint {
namespace {

using testing::ElementsAre;

class HotPaintTest : public DragGameTest, public testing::WithParamInterface<int> {
 protected:
  HotPaintTest() { Play(Template(), GetParam()); }

  int Count() const { return Shown<ChangeCounter>().Count(); }
};

TEST_P(HotPaintTest, TheLevelChoosesCrateLabelAndPattern) {
  const auto& rules = HotPaintMinigameManager::Instance->LevelRules;
  const auto& can = Shown<PepperSprayController>();
  for (int i = 0; i < std::ssize(rules); ++i) {
    EXPECT_EQ(rules[i].peppersInCrate->IsActive(), i == GetParam());
    EXPECT_EQ(rules[i].sprayTexture == can.Renderer->Materials[1].texture, i == GetParam());
    EXPECT_EQ(rules[i].paintableTexture == can.PaintSphere->Brush.blendTexture, i == GetParam());
  }
  // The list's size is the first index past its end, so this checks the upper bound exactly.
  EXPECT_THROW(HotPaintMinigameManager::Instance->ApplyLevelRule(std::ssize(rules)), std::out_of_range);
}

TEST_P(HotPaintTest, OnlyAHeldCanPaintsAndItReachesEveryPixel) {
  const int bare = Count();
  Drag({-200, 200});
  RunSeconds(1);
  EXPECT_EQ(Count(), bare);

  // Painting everything wins, as the next test shows, so the watcher is stopped to let the whole
  // sweep run.
  Shown<ChangeCounterBehaviour>().SetRun(false);
  Press();
  Drag({-2000, 2000});
  // Nine steps of 100 per row, even rows towards positive x and odd ones back, make one unbroken
  // zigzag.
  for (int row = 0; row < 9; ++row) {
    for (int column = 0; column < 9; ++column) {
      RunSeconds(0.4);
      Drag({row % 2 ? -100 : 100, 0});
    }
    Drag({0, -100});
  }
  EXPECT_EQ(bare - Count(), PaintJobOf(Layouts()[GetParam()]).map->SpotCount());
}

TEST_P(HotPaintTest, PaintingEverythingInOneFrameStillWinsAndPutsTheCanAway) {
  const auto& can = Shown<PepperSprayController>();
  can.PaintSphere->Brush.radius = 1000;
  can.PaintSphere->PaintAt(kZero);
  RunFrames(2);
  EXPECT_THAT(scores, ElementsAre(150));

  // A press after the win must not start the spray again.
  Press();
  EXPECT_FALSE(can.ParticleSystem->IsEmitting());
  RunSeconds(0.6);
  EXPECT_FALSE(can.Spray->IsActive());
  RunSeconds(1.5);
  EXPECT_THAT(scores, ElementsAre(150));
  EXPECT_THAT(finishes, ElementsAre(true));
}

INSTANTIATE_TEST_SUITE_P(Layouts, HotPaintTest, testing::Values(0, 1));

}  // namespace
}  // namespace zestivo::hot_paint
