/*
 * Plays the grilling game through simulated finger input and checks when the food heats, when it
 * chars and when the score and the win arrive. The fixture starts the game, turns a point on the
 * food into a drag of the torch, and reads heat, paint marks, smoke and haptic pulses back from
 * the running scene. Heat builds up over five seconds of contact and is kept between presses, so
 * the order and length of the holds decide what a test may expect.
 */
#include "engine/platform/haptics.h"
#include "game/minigames/grill_master/flame_jet.h"
#include "game/minigames/grill_master/grill_master_minigame_manager.h"
#include "game/minigames/grill_master/layout.h"
#include "game/minigames/grill_master/template.h"
#include "tests/game/minigames/shared/drag_game_test.h"

namespace zestivo::grill_master {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Beside the grill as the player sees it, in the space of the food.
constexpr Vec3 kBesideTheGrill{5.5f, 0.4f, 0};

class GrillMasterTest : public DragGameTest {
 protected:
  // The pulse counter is connected once the game has started and is not cleared by a press, so a
  // test that counts pulses sets it to zero itself.
  GrillMasterTest() {
    Play(Template());
    Haptics::Get().Played.Connect([this](const HapticEffect&) { ++pulses; });
  }

  const TorchBlowerBehaviour& Heat() const { return Shown<TorchBlowerBehaviour>(); }
  const ChangeCounterBehaviour& Watcher() const { return Shown<ChangeCounterBehaviour>(); }
  int Marks() const { return Watcher().Counter->Count(); }
  // Looks only at emitters whose direct parent is named "Smoke"; other emitters under the grill
  // are ignored.
  bool Smoking() const {
    const auto emitters = game->GetNode().FindDescendant("Grill")->FindAllInTree<ParticleEmitter>();
    return std::ranges::any_of(emitters, [](const ParticleEmitter* emitter) {
      return emitter->GetNode().Parent()->Name() == "Smoke" && emitter->IsEmitting();
    });
  }

  /// Drags the torch until its fire lands, as the player sees it, on that point of the food's space, and lets it get
  /// there.
  void AimAt(Vec3 onFood) {
    const Node& food = *game->GetNode().FindDescendant("Food");
    const FlameJet& jet = Shown<FlameJet>();
    const Node& torch = jet.GetNode();
    const Vec3 eye = game->MiniGameCamera().GetNode().Position();
    const Vec3 aim = jet.Aim().Position();
    // The aim cannot leave its plane, so the food point is replaced by the place where the line
    // from the eye to it crosses that plane. With the eye at x 10, the point at 0 and the aim at
    // 4, the factor is (4 - 10) / (0 - 10) = 0.6 of the way. The eye and the point must differ in
    // x.
    const Vec3 point = food.ToWorld(onFood);
    // The aim moves in a plane of constant x.
    const Vec3 wanted = eye + (point - eye) * ((aim.x - eye.x) / (point.x - eye.x));
    // The drag is measured from the target before smoothing, since the torch itself may still
    // trail behind it and would put the lag into the result.
    const Vec3 target = Shown<TorchBlowerController>().Rig().targetPosWithoutLerp->Position();
    const Vec3 goal = wanted - (aim - torch.Position());
    const float step = Shown<TorchBlowerController>().Rig().stepSize;
    // Dividing by the step size turns world distance into finger travel. Sideways travel runs
    // against z: from z 1 to z 0.5 with a step of 0.01, the finger goes +50.
    Drag({(target.z - goal.z) / step, (goal.y - target.y) / step});
    RunSeconds(2.5);
  }

  void AimAtBerth(int berth) { AimAt(ThePlatter().berths.at(berth).place + kUp * 0.3f); }

  /// How far the fire lands from the middle of a pepper, in the food's space.
  float MissOf(int berth) const {
    const Node& food = *game->GetNode().FindDescendant("Food");
    const Vec3 landing = food.ToLocal(Shown<FlameJet>().Tip().Position());
    return glm::distance(Vec2(landing.x, landing.z),
                         Vec2(ThePlatter().berths.at(berth).place.x, ThePlatter().berths.at(berth).place.z));
  }

  int pulses = 0;
};

TEST_F(GrillMasterTest, EveryPepperIsWithinTheTorchsReach) {
  const int berths = std::ssize(ThePlatter().berths);
  for (int berth = 0; berth < berths; ++berth) {
    AimAtBerth(berth);
    Press();
    // Each pepper gets 0.2 of the five seconds, about 0.04 of doneness, so a whole round must
    // leave the food unfinished.
    RunSeconds(0.2);
    EXPECT_LT(MissOf(berth), 0.3f) << "pepper " << berth;
    EXPECT_TRUE(Heat().IsGrilling()) << "pepper " << berth;
    EXPECT_TRUE(Smoking()) << "pepper " << berth;
    Release();
  }
  EXPECT_FALSE(Heat().IsGrillFinished());
}

TEST_F(GrillMasterTest, TheFoodIsDoneAfterFiveSecondsOfContactNotOfHolding) {
  AimAtBerth(2);
  Press();
  RunSeconds(2);
  Release();
  const float afterTwo = Heat().Doneness();
  EXPECT_NEAR(afterTwo, 0.4f, 0.03f);
  RunSeconds(5);
  // Compared exactly, because heat must neither grow nor fade while the finger is up.
  EXPECT_EQ(Heat().Doneness(), afterTwo);

  // Away from the food, the torch still burns and pulses, but nothing heats.
  AimAt(kBesideTheGrill);
  Press();
  // Reset after the press, so that only the next three seconds count: 15 pulses in 3 seconds is
  // one every 0.2 seconds.
  pulses = 0;
  RunSeconds(3);
  EXPECT_EQ(Heat().Doneness(), afterTwo);
  EXPECT_FALSE(Smoking());
  EXPECT_NEAR(pulses, 15, 1);

  // Back on the food while holding, it goes on from where it stopped.
  AimAtBerth(4);
  // With 0.4 done, three seconds of heating were missing. The 2.5 seconds inside AimAt and these
  // 0.3 make 2.8, so the food should still be heating, and smoking, here.
  RunSeconds(0.3);
  EXPECT_TRUE(Smoking());
  RunUntil([&] { return Heat().IsGrillFinished(); });
  EXPECT_EQ(Shown<SpherePainter>().Brush.color, TorchBlowerBehaviour::kChar);
  EXPECT_EQ(game->GetNode().FindDescendant("Skin")->Get<MeshRenderer>().Materials[0].color,
            TorchBlowerBehaviour::kDone);
  EXPECT_THAT(scores, IsEmpty());
}

TEST_F(GrillMasterTest, HeatingLeavesNoMarksThatCountButCharringDoes) {
  AimAtBerth(0);
  Press();
  for (int berth = 0; !Heat().IsGrillFinished(); berth = (berth + 1) % std::ssize(ThePlatter().berths)) {
    AimAtBerth(berth);
    // Marks stay, so none before the end of the heating means none at all.
    EXPECT_TRUE(Heat().IsGrillFinished() || Marks() == 0);
  }
  EXPECT_THAT(scores, IsEmpty());
  RunSeconds(0.5);
  EXPECT_GT(Marks(), 0);
}

TEST_F(GrillMasterTest, AReleaseEndsTheGameOnlyOnceTheFoodIsDone) {
  AimAtBerth(1);
  Press();
  // 4.5 of 5 seconds is about 0.9 done, so this release must score nothing. The heat is kept, and
  // the second press needs only about half a second more.
  RunSeconds(4.5);
  Release();
  RunSeconds(1);
  EXPECT_THAT(scores, IsEmpty());

  Press();
  RunUntil([&] { return Heat().IsGrillFinished(); });
  Release();
  RunFrames(1);
  EXPECT_THAT(scores, ElementsAre(GrillMasterMinigameManager::kScore));
}

TEST_F(GrillMasterTest, TheBiteThatPaysMoreLandsBeforeTheWinAndTheTorchGoesAway) {
  AimAtBerth(3);
  Press();
  RunUntil([&] { return Heat().IsGrillFinished(); });
  Release();
  const auto& eater = Shown<eating_contest::CharacterController>();
  const auto& torch = Shown<TorchBlowerController>();
  RunSeconds(0.6);
  EXPECT_FALSE(torch.Spray->IsActive());

  // Once the torch is put away, the finger changes nothing.
  Press();
  RunSeconds(0.2);
  Release();
  // Stops just short of the win: 0.6 + 0.2 + delay - 0.9 is 0.1 before the delay is over. The 0.3
  // seconds further down then end 0.2 after it.
  RunSeconds(GrillMasterMinigameManager::kDelayToWin - 0.9);
  EXPECT_THAT(scores, ElementsAre(150, 100));
  EXPECT_EQ(eater.FaceAnimator().CurrentState(), "Finish");
  EXPECT_THAT(finishes, IsEmpty());
  RunSeconds(0.3);
  EXPECT_THAT(finishes, ElementsAre(true));
}

TEST_F(GrillMasterTest, EnoughCharEndsTheGameWhileTheFingerIsStillDown) {
  Press();
  for (int sweep = 0; scores.empty() && sweep < 60; ++sweep) {
    // The two sines run at different rates, so the fire wanders over the food instead of going
    // back and forth on one line. Sweep 1 aims at about 2.5 across and 0.58 deep.
    const float across = 2.6f * std::sin(sweep * 1.3f);
    const float deep = 0.9f * std::sin(sweep * 0.7f);
    AimAt({across, 0.5f, deep});
  }
  ASSERT_THAT(scores, testing::Not(IsEmpty()));
  EXPECT_EQ(scores.front(), GrillMasterMinigameManager::kScore);
  EXPECT_GE(Marks(), Watcher().PaintValue);
}

class GrillMasterWhimsTest : public GrillMasterTest, public testing::WithParamInterface<int> {};

TEST_P(GrillMasterWhimsTest, WhateverTheFingerDidTheGameCanStillBeFinished) {
  RandomStream whims(GetParam());
  bool down = false;
  for (int whim = 0; whim < 80 && finishes.empty(); ++whim) {
    switch (whims.Int(0, 4)) {
      case 0:
        Press();
        down = true;
        break;
      case 1:
        if (down) Release();
        down = false;
        break;
      default:
        Drag({whims.Range(-600.0f, 600.0f), whims.Range(-600.0f, 600.0f)});
    }
    RunSeconds(whims.Range(0.0f, 0.4f));
  }
  // Once a score has come, the end is under way and needs only time. Otherwise one full hold on a
  // pepper supplies whatever heat is missing, and the finger is lifted first so that the hold
  // begins with a new press.
  if (finishes.empty() && scores.empty()) {
    if (down) Release();
    AimAtBerth(2);
    Press();
    RunSeconds(TorchBlowerBehaviour::kGrillSeconds + 0.2);
    Release();
  }
  RunSeconds(GrillMasterMinigameManager::kDelayToWin + 0.1);
  EXPECT_THAT(finishes, ElementsAre(true));
}

INSTANTIATE_TEST_SUITE_P(Seeds, GrillMasterWhimsTest, testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace zestivo::grill_master
