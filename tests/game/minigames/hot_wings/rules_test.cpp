/*
 * Checks that time over the bowl drives the hot wings game, that the bottle's animation follows
 * touches, and that finishing stops the pour. The fixture starts the game and counts lit sticks
 * through a signal, so tests can compare that count with the sauce's scale.
 */
#include "game/minigames/hot_wings/hot_wings_minigame_manager.h"
#include "game/minigames/hot_wings/models.h"
#include "game/minigames/hot_wings/neon_chart_behaviour.h"
#include "game/minigames/hot_wings/sauce_bowl_ground.h"
#include "game/minigames/hot_wings/template.h"
#include "tests/game/minigames/shared/drag_game_test.h"

namespace zestivo::hot_wings {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kToTheBowl{0, 450};

class HotWingsTest : public DragGameTest {
 protected:
  HotWingsTest() {
    Play(Template());
    Shown<NeonChartBehaviour>().Lit.Connect([this](int) { ++lit; });
  }

  Vec3 SauceScale() const { return Shown<SauceBowlGround>().Sauce->LocalScale(); }

  int lit = 0;
};

TEST_F(HotWingsTest, LeftAloneNothingProgressesAndTheWingsStayInTheBowl) {
  const Vec3 empty = SauceScale();
  Press();
  RunSeconds(60);
  EXPECT_EQ(lit, 0);
  EXPECT_EQ(SauceScale(), empty);
  for (const auto& wing : Shown<ChickenWingsManager>().ChickenWings) {
    // Measured in the parent's space, so x and z give the distance from the parent's own axis
    // wherever it stands in the scene.
    const Vec3 place = wing->GetNode().Parent()->ToLocal(wing->GetNode().Position());
    EXPECT_LT(std::hypot(place.x, place.z), kBowlRadius);
    EXPECT_NEAR(place.y, kBowlHeight, 1);
  }
}

TEST_F(HotWingsTest, TimeOverTheBowlAddsUpAcrossPausesWithOrWithoutAFinger) {
  // No press comes first: time counts here without a finger down.
  Drag(kToTheBowl);
  RunSeconds(3);
  Drag(-kToTheBowl);
  // The bottle gets half a second to leave before the scale is taken as the paused value.
  RunSeconds(0.5);
  const Vec3 paused = SauceScale();
  RunSeconds(10);
  EXPECT_EQ(lit, 5);
  EXPECT_EQ(SauceScale(), paused);

  Drag(kToTheBowl);
  // With the 3 seconds before the pause this makes about 8.9: the sauce is full, but the win needs
  // the further 1.5 below.
  RunSeconds(5.9);
  EXPECT_EQ(SauceScale(), SauceBowlGround::kFullScale);
  EXPECT_THAT(scores, IsEmpty());
  const auto colorOf = [&](int stick) { return Shown<NeonChartBehaviour>().NeonSticks.at(stick)->Materials[0].color; };
  // Sticks 4 and 5 lie on either side of one colour border, 9 and 10 of the next.
  EXPECT_THAT((std::array{colorOf(4), colorOf(5), colorOf(9), colorOf(10), colorOf(14)}),
              ElementsAre(Color{0, 1, 0}, Color{1, 0.22f, 0}, Color{1, 0.22f, 0}, Color{1, 0, 0}, Color{1, 0, 0}));

  RunSeconds(1.5);
  EXPECT_THAT(scores, ElementsAre(150));
  EXPECT_THAT(finishes, ElementsAre(true));
}

TEST_F(HotWingsTest, TheBottleKeepsInStepWithTouchesThatShareAFrame) {
  const Animator& animator = Shown<HotSauceBottle>().GetNode().Get<Animator>();
  // No frame runs between these three calls, so the last press has to decide the state.
  Press();
  Release();
  Press();
  RunSeconds(1);
  EXPECT_EQ(animator.CurrentState(), "Pouring");
  Release();
  RunSeconds(1);
  EXPECT_EQ(animator.CurrentState(), "Hovering");
}

TEST_F(HotWingsTest, FinishingStopsThePourAndEachCallScoresButTheGameEndsOnce) {
  const auto& stream = Shown<HotSauceBottle>().GetNode().FindDescendant("Mouth")->Get<ParticleEmitter>();
  Press();
  RunSeconds(0.5);
  EXPECT_GT(stream.Options.rate, 0);
  HotWingsMinigameManager::Instance->Finish();
  HotWingsMinigameManager::Instance->Finish();
  RunSeconds(0.9);
  EXPECT_EQ(stream.Options.rate, 0);
  EXPECT_THAT(finishes, IsEmpty());
  // Nothing had finished at 0.9 seconds, so the single end falls between there and 1.1.
  RunSeconds(0.2);
  EXPECT_THAT(scores, ElementsAre(150, 150));
  EXPECT_THAT(finishes, ElementsAre(true));
}

}  // namespace
}  // namespace zestivo::hot_wings
