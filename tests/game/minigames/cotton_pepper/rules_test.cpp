/*
 * Plays the whole cotton candy and pepper game from its template, with presses, drags and
 * simulated time, and checks the outcome on the scene itself: the pack's pose, emitter rates,
 * trail colour, scores and finishes. The fixture starts the game in its constructor, so a test
 * begins with the pack at rest and no finger down. The stages run in a fixed order: holding tips
 * the pack and pours it, the emptied pack goes away, the candy grows onto its stick, and further
 * holding fills the candy until it is handed over and the game is won.
 */
#include "game/minigames/cotton_pepper/cotton_pepper_scenario_controller.h"
#include "game/minigames/cotton_pepper/template.h"
#include "tests/game/minigames/shared/drag_game_test.h"

namespace zestivo::cotton_pepper {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Within a few hundredths of a degree.
bool SameTurn(Quat a, Quat b) {
  // Comparing turned axes rather than quaternion components lets q and -q count as the same turn.
  // Two axes are needed, because a turn about the up axis leaves that axis where it was.
  return glm::distance(a * kUp, b * kUp) < 1e-3f && glm::distance(a * kForward, b * kForward) < 1e-3f;
}

class CottonPepperTest : public DragGameTest {
 protected:
  CottonPepperTest() {
    Play(Template());
    // Has to come after Play, which builds the tree that Pack() searches, and before the first
    // press moves the pack.
    restPose = Pack().LocalRotation();
  }

  Node& Pack() const { return *game->GetNode().FindDescendant("Pack"); }
  const PepperPack& Pouring() const { return *game->GetNode().FindInTree<PepperPack>(); }
  const CottonCandySimulator& Candy() const { return *game->GetNode().FindInTree<CottonCandySimulator>(); }
  Color MachineTrails() const {
    return game->GetNode().FindDescendant("Threads")->Get<ParticleEmitter>().Options.trailColors->At(1);
  }
  bool FireIsOut() const {
    const auto emitters = Pack().FindAllInTree<ParticleEmitter>();
    // The count of two matters, since all_of is true for an empty list and would report the fire
    // as out if no emitter were found.
    return emitters.size() == 2 && std::ranges::all_of(emitters, [](auto* e) { return e->Options.rate == 0; });
  }

  /// Holds until the pack is empty and gone, and the candy has grown onto its stick.
  void PourItAll() {
    Press();
    // The extra 0.1 seconds carries the hold past the last frame of the pour, whatever the
    // rounding to whole frames.
    RunSeconds(PepperPack::kTipSeconds + PepperPack::kPourSeconds + 0.1);
    Release();
    // The half second covers the pack's departure. The candy starts to grow only after that, so
    // its growing time is added on top.
    RunSeconds(0.5 + PepperCandy::kGrowSeconds);
  }

  Quat restPose;
};

TEST_F(CottonPepperTest, ATapShorterThanTheTipNeverPours) {
  const Color untouched = MachineTrails();
  // Twenty taps of 0.05 seconds make a full second of holding, far more than one tip takes, so
  // this also shows that unfinished tips do not add up to a pour.
  for (int tap = 0; tap < 20; ++tap) {
    Press();
    RunSeconds(0.05);
    Release();
    RunSeconds(0.3);
    EXPECT_FALSE(Pouring().IsPouring());
  }
  // Longer than a whole pour, so that a pour begun late by one of the taps would show in the trail
  // colour or in the pack's absence.
  RunSeconds(10);
  EXPECT_TRUE(FireIsOut());
  EXPECT_EQ(MachineTrails(), untouched);
  EXPECT_TRUE(Pack().IsActiveInScene());
}

TEST_F(CottonPepperTest, ThePackComesBackToItsRestPoseHoweverItIsInterrupted) {
  // Quick taps, taps that end as the tip does, holds, and presses in the middle of the turn back.
  for (const double held : {0.02, 0.05, 0.099, 0.1, 0.13, 0.4}) {
    // The two short gaps press again while the pack is still turning back, so the next tip starts
    // from a pose in between. The holds are short enough in total that the pack does not run empty
    // during the test.
    for (const double apart : {0.01, 0.05, 0.3}) {
      Press();
      RunSeconds(held);
      Release();
      RunSeconds(apart);
    }
    RunSeconds(0.2);
    EXPECT_TRUE(SameTurn(Pack().LocalRotation(), restPose)) << "held " << held;
  }
  // After all the interruptions a plain hold must still reach the full pouring pose, not one
  // shifted by leftover turns.
  Press();
  RunSeconds(0.5);
  EXPECT_TRUE(SameTurn(Pack().LocalRotation(), FromEuler(PepperPack::kPouringEuler)));
}

TEST_F(CottonPepperTest, PouringAddsUpToFourSecondsCountedFromTheEndOfEachTip) {
  for (int pour = 0; pour < 4; ++pour) {
    Press();
    RunSeconds(0.05);
    EXPECT_FALSE(Pouring().IsPouring());
    // The first 0.05 completes the tip of 0.1 seconds, so each round pours for 0.95 seconds and
    // four rounds pour 3.8.
    RunSeconds(0.05 + 0.95);
    EXPECT_TRUE(Pouring().IsPouring());
    EXPECT_NE(MachineTrails(), PepperPack::kEmptyColor);
    Release();
    RunSeconds(0.5);
    EXPECT_TRUE(FireIsOut());
  }
  // The scale is unchanged after 3.8 seconds, so the pack has not begun to leave.
  EXPECT_EQ(Pack().LocalScale(), kOne);

  Press();
  // The 0.1 is the tip again, then 0.25 of pouring brings the sum to 4.05 seconds. The pack
  // therefore runs empty about 0.2 seconds into this pour, with the finger still down.
  RunSeconds(0.1 + 0.25);
  EXPECT_EQ(MachineTrails(), PepperPack::kEmptyColor);
  EXPECT_FALSE(Pouring().IsPouring());
  EXPECT_NE(Pack().LocalScale(), kOne);
  // The candy must not show while the pack is still leaving; half a second later they have changed
  // places.
  EXPECT_FALSE(Candy().GetNode().IsActiveInScene());
  RunSeconds(0.5);
  EXPECT_FALSE(Pack().IsActiveInScene());
  EXPECT_TRUE(Candy().GetNode().IsActiveInScene());
}

TEST_F(CottonPepperTest, TheCandyWaitsUnderItsStickUntilThePackIsEmpty) {
  Press();
  Drag({40, 40});
  RunSeconds(2);
  EXPECT_FALSE(Candy().GetNode().IsActiveInScene());
  EXPECT_FALSE(Candy().Processing);
  EXPECT_LT(Candy().GetNode().LocalScale().x, PepperCandy::kGrownScale);
  EXPECT_EQ(Candy().Amount(), 0);
}

TEST_F(CottonPepperTest, APressWhileTheCandyGrowsIsNotSeenButADragIs) {
  Press();
  RunSeconds(PepperPack::kTipSeconds + PepperPack::kPourSeconds + 0.1);
  Release();
  // Half a second sees the pack off, and 0.05 more lands just inside the candy's growth.
  RunSeconds(0.5 + 0.05);
  ASSERT_TRUE(Candy().GetNode().IsActiveInScene());
  Press();
  RunSeconds(0.2);
  EXPECT_FALSE(Candy().Processing);
  // The same touch is still down. A small movement is enough to start the filling that its press
  // did not start.
  Drag({5, 0});
  RunSeconds(0.2);
  EXPECT_TRUE(Candy().Processing);
  Release();
  RunSeconds(0.5);
  EXPECT_FALSE(Candy().Processing);
  // Exact equality holds only if the growth ends by setting the final scale itself.
  EXPECT_EQ(Candy().GetNode().LocalScale(), Vec3(PepperCandy::kGrownScale));
  Press();
  RunFrames();
  EXPECT_TRUE(Candy().Processing);
}

TEST_F(CottonPepperTest, HoldingGrowsTheCandyAndTheFullCandyIsHandedOverForTheWin) {
  PourItAll();
  const ParticleEmitter& strands = Candy().GetNode().Get<ParticleEmitter>();
  const Vec3 onTheStick = Candy().GetNode().Position();
  // The candy gains 10 times the multiplier each second, so this is the holding time that fills it
  // from zero to capacity.
  const float seconds = Candy().MaxCapacity / (10 * Candy().SpeedMultiplier);

  Press();
  RunSeconds(seconds / 2);
  Release();
  const float half = Candy().Amount();
  EXPECT_NEAR(half, Candy().MaxCapacity / 2, 1);
  RunSeconds(3);
  // Nothing is lost or gained while the finger is up, so the second hold needs only the other
  // half.
  EXPECT_EQ(Candy().Amount(), half);
  EXPECT_EQ(strands.Options.rate, half);
  EXPECT_GT(strands.Options.shape.extents.x, 0.45f);
  EXPECT_THAT(scores, IsEmpty());

  Press();
  RunSeconds(seconds / 2 + 0.1);
  EXPECT_TRUE(Candy().IsFinished());
  // The candy filled at most about 0.1 seconds ago, so the ramp is still running here and is over
  // 0.2 seconds later. The score must come with its end, not with the filling.
  RunSeconds(CottonCandySimulator::kRampSeconds - 0.2);
  EXPECT_THAT(scores, IsEmpty());
  RunSeconds(0.2);
  EXPECT_THAT(scores, ElementsAre(200));
  EXPECT_EQ(strands.Options.simulationSpeed, 0);
  const Node& handOver = *Candy().EndTransform;
  const float way = glm::distance(onTheStick, handOver.Position());
  // At the moment of the score the candy has barely set out, with more than four fifths of the way
  // left.
  EXPECT_GT(glm::distance(Candy().GetNode().Position(), handOver.Position()), 0.8f * way);

  RunSeconds(1.2);
  EXPECT_THAT(Candy().GetNode().Position(), IsNear(handOver.Position(), 1e-3f));
  EXPECT_NEAR(game->GetNode().FindDescendant("SittingMan")->Position().y, 1, 1e-4f);
  EXPECT_TRUE(game->GetNode().FindDescendant("FinishParticle")->IsActiveInScene());
  // The score and the win are separate events, and the win comes only after the candy has arrived.
  EXPECT_THAT(finishes, IsEmpty());
  RunSeconds(1);
  EXPECT_THAT(finishes, ElementsAre(true));
}

// The restart button is hidden, so nothing a player does may leave the game unable to end.
TEST_F(CottonPepperTest, LettingGoAtRandomMomentsNeverStallsIt) {
  // A fixed seed repeats the same touches on each run, so a failure can be reproduced.
  RandomStream whims(7);
  for (int touch = 0; touch < 80 && !Candy().IsFinished(); ++touch) {
    Press();
    for (int drags = whims.Range(0, 4); drags > 0; --drags) {
      Drag({whims.Range(-300, 300), whims.Range(-300, 300)});
      RunSeconds(whims.Range(0, 0.08f));
    }
    RunSeconds(whims.Range(0, 0.3f));
    Release();
    RunSeconds(whims.Range(0, 0.4f));
  }
  // The random touches may not fill the candy. One long hold must then be able to finish it from
  // whatever state they left.
  if (!Candy().IsFinished()) {
    Press();
    RunSeconds(20);
    Release();
  }
  RunSeconds(6);
  EXPECT_THAT(finishes, ElementsAre(true));
  EXPECT_THAT(scores, ElementsAre(200));
}

}  // namespace
}  // namespace zestivo::cotton_pepper
