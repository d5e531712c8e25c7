#include "engine/platform/haptics.h"
#include "game/minigames/magic_pepper/enchanted_pepper.h"
#include "game/minigames/magic_pepper/magic_pepper_minigame_manager.h"
#include "game/minigames/magic_pepper/star_meter.h"
#include "game/minigames/magic_pepper/template.h"
#include "game/minigames/shared/drag_tool/ketchup_controller.h"
#include "tests/game/minigames/shared/drag_game_test.h"

namespace zestivo::magic_pepper {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MagicPepperTest : public DragGameTest {
 protected:
  MagicPepperTest() {
    Play(Template());
    Haptics::Get().Played.Connect([this](const HapticEffect&) { ++pulses; });
  }

  int Count() const { return Shown<ChangeCounter>().Count(); }
  const KetchupController& Flask() const { return Shown<KetchupController>(); }
  const ChangeCounterBehaviour& Watcher() const { return Shown<ChangeCounterBehaviour>(); }

  /// Holds the finger down and goes over the flask's whole range in rows, as slowly as a careful player.
  void Sweep(int rows = 9) {
    Press();
    Drag({-2000, -2000});
    RunSeconds(0.5);
    for (int row = 0; row < rows && scores.empty(); ++row) {
      for (int step = 0; step < 10; ++step) {
        Drag({row % 2 ? -45.0f : 45.0f, 0});
        RunSeconds(0.12);
      }
      Drag({0, 46});
      RunSeconds(0.12);
    }
    Release();
  }

  int pulses = 0;
};

TEST_F(MagicPepperTest, APressWithoutADragSquirtsOnThePepperButNeitherMovesTiltsNorPulses) {
  const Node& flask = Flask().GetNode();
  const Vec3 place = flask.Position();
  const Quat tilt = Flask().Parent->Rotation();
  Press();
  RunSeconds(1);
  EXPECT_GT(Count(), 0);
  EXPECT_EQ(flask.Position(), place);
  EXPECT_EQ(Flask().Parent->Rotation(), tilt);
  EXPECT_EQ(pulses, 0);

  // What is already in the air still lands, and then the magic stops.
  Release();
  RunSeconds(0.6);
  const int painted = Count();
  RunSeconds(2);
  EXPECT_EQ(Count(), painted);
  EXPECT_EQ(Flask().KetchupParticle->Particles().size(), 0);
}

TEST_F(MagicPepperTest, SweepingTheWholeRangeReachesTheCoverageAskedFor) {
  std::vector<int> lit;
  Shown<StarMeter>().Lit.Connect([&](int star) { lit.push_back(star); });
  Sweep();
  ASSERT_THAT(scores, ElementsAre(150));
  EXPECT_GE(Count(), Watcher().PaintValue);
  EXPECT_THAT(lit, ElementsAre(0, 1, 2, 3, 4));
  RunSeconds(0.5);
  EXPECT_THAT(finishes, ElementsAre(true));
}

TEST_F(MagicPepperTest, TheEndComesOnceStopsTheMagicAndPutsTheFlaskAway) {
  Press();
  RunSeconds(0.3);
  SpherePainter& painter = Shown<SpherePainter>();
  painter.Brush.radius = 1000;
  painter.PaintAt(kZero);
  RunFrames(2);
  EXPECT_THAT(scores, ElementsAre(150));

  const KetchupController& flask = Flask();
  EXPECT_EQ(flask.KetchupParticle->Options.rate, 0);
  Release();
  Press();
  Drag({100, 100});
  RunSeconds(0.45);
  EXPECT_EQ(flask.KetchupParticle->Options.rate, 0);
  EXPECT_THAT(finishes, IsEmpty());
  RunSeconds(0.1);
  EXPECT_EQ(flask.Parent->LocalScale(), kZero);
  EXPECT_THAT(scores, ElementsAre(150));
  EXPECT_THAT(finishes, ElementsAre(true));
}

// The restart button is hidden, so nothing that a player does may leave the pepper unfinishable: the magic never
// wears off, and the flask always comes back within reach. Random play often wins by itself; if not, a sweep does.
class MagicPepperChaosTest : public MagicPepperTest, public testing::WithParamInterface<int> {};

TEST_P(MagicPepperChaosTest, WhateverThePlayerDoesTheGameCanStillBeWon) {
  RandomStream whims(GetParam());
  bool down = false;
  int painted = 0;
  for (float elapsed = 0; elapsed < 30 && scores.empty(); elapsed += 0.25f) {
    switch (whims.Int(0, 5)) {
      case 0:
        down ? Release() : Press();
        down = !down;
        break;
      case 1:
        break;  // Does nothing for a while.
      default:
        Drag({whims.Range(-300, 300), whims.Range(-300, 300)});
    }
    RunSeconds(0.25);
    ASSERT_GE(Count(), painted);
    painted = Count();
  }
  if (down) Release();
  for (int sweep = 0; sweep < 2 && scores.empty(); ++sweep) Sweep();
  EXPECT_THAT(scores, ElementsAre(150));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MagicPepperChaosTest, testing::Values(1, 2, 3));

}  // namespace
}  // namespace zestivo::magic_pepper
