/*
 * Plays the level in its two stages: strokes of the finger drive the cut, then the knife is
 * dragged to scrape out the seeds. CutThrough waits for the cut clip, strokes until the cut stage
 * ends and lifts the finger, so the scraping tests call it after Play. Events from the knife's and
 * the pepper's animators go into one list, which shows their order across both. The cut tests read
 * progress from the animator, while the scraping tests read positions and the state of the seeds.
 * A last test builds a knife by hand, without the level.
 */
#include "engine/core/screen.h"
#include "engine/input/pointer_router.h"
#include "engine/physics/colliders.h"
#include "game/minigames/collect_seeds/collect_seeds_mini_game_manager.h"
#include "game/minigames/collect_seeds/collect_seeds_pepper_behaviour.h"
#include "game/minigames/collect_seeds/template.h"
#include "tests/support/game/framework_test.h"

namespace zestivo::collect_seeds {
namespace {

using testing::ElementsAre;

/// The real level, played with the mouse.
class CollectSeedsTest : public FrameworkTest {
 protected:
  void Play() {
    Boot(Template(), "Xa");
    Manager().Scored.Connect([this](int points, FeedbackType) { scores.push_back(points); });
    const Node& level = Level().GetNode();
    for (Animator* animator :
         {&Knife().KnifeAnimator(), &level.FindInTree<CollectSeedsPepperBehaviour>()->GetNode().Get<Animator>()}) {
      animator->EventReached.Connect([this](const std::string& key) { events.push_back(key); });
    }
    RunSeconds(5);
  }

  static MiniGameManager& Manager() { return *MiniGameSystemManager::CurrentMiniGameManager; }
  static CollectSeedsLevelManager& Level() { return *Manager().GetNode().FindInTree<CollectSeedsLevelManager>(); }
  static CollectSeedsKnifeController& Knife() { return Level().Knife(); }
  static CollectSeedsInputManager& Input() { return *Manager().GetNode().FindInTree<CollectSeedsInputManager>(); }
  static float CutProgress() {
    const Animator& animator = Knife().KnifeAnimator();
    // Normalized time is cut progress just in the Cut state; ToScrape, which follows it, counts as
    // done and other states as 0.
    return animator.IsInState("Cut") ? animator.NormalizedTime() : animator.IsInState("ToScrape") ? 1 : 0;
  }

  /// Strokes to and fro across the screen for that long, one step a frame, or until the cut is done.
  void Stroke(double seconds) {
    const Vec2 size = Screen::Size();
    const double end = Time::Now() + seconds;
    while (Time::Now() < end && Knife().IsCutStage()) {
      // x swings between 0.2 and 0.8 of the screen width, once in about 1.26 s. It follows the
      // clock and not the frame count, so the finger has the same pace at each frame rate.
      const float x = 0.5f + 0.3f * std::sin(static_cast<float>(Time::Now()) * 5);
      PointerRouter::Move(0, {size.x * x, size.y * 0.3f});
      RunFrames();
    }
  }

  void PressMiddle() {
    PointerRouter::Press(0, Screen::Size() * Vec2(0.5f, 0.3f));
    RunFrames();
  }

  void CutThrough() {
    RunUntil([] { return Knife().KnifeAnimator().IsInState("Cut"); });
    PressMiddle();
    while (Knife().IsCutStage()) Stroke(0.5);
    PointerRouter::Release(0, Screen::Size() * Vec2(0.5f, 0.3f));
    RunFrames();
  }

  std::vector<int> scores;
  std::vector<std::string> events;
};

TEST_F(CollectSeedsTest, TheCutStageRaisesEachEventOnceAndTheKnifeHearsEachDragOnce) {
  Play();
  CutThrough();
  EXPECT_THAT(events, ElementsAre("ActivateInput", "WaitForPepper", "OnPepperDivided", "EndOfCutStage"));
  EXPECT_FALSE(Knife().KnifeAnimator().IsEnabled());
  EXPECT_EQ(Input().OnSelected.ListenerCount(), 1u);
  EXPECT_EQ(Input().OnRelease.ListenerCount(), 1u);

  // A knife that listened twice would go twice as far.
  PressMiddle();
  const Vec3 before = Knife().GetNode().Position();
  PointerRouter::Move(0, Screen::Size() * Vec2(0.5f, 0.3f) + Vec2(4, 3));
  RunFrames();
  const Vec3 moved = Knife().GetNode().Position() - before;
  // The drag of (4, 3) pixels is worth (0.4, 0.3) units, and one frame covers ten times its length
  // in seconds as a share of that: at 60 frames a second 1/6, so about (0.067, 0.05).
  const float share = std::clamp(static_cast<float>(frameSeconds) * 10, 0.0f, 1.0f);
  EXPECT_THAT(moved, IsNear(Vec3(0.4f, 0.3f, 0) * share, 1e-4f));
}

class CutPaceTest : public CollectSeedsTest, public testing::WithParamInterface<int> {};

TEST_P(CutPaceTest, TheCutGoesOnOnlyWhileTheFingerMovesAndTakesTheSameTimeAtAnyFrameRate) {
  frameSeconds = 1.0 / GetParam();
  Play();
  RunUntil([] { return Knife().KnifeAnimator().IsInState("Cut"); });
  PressMiddle();
  EXPECT_EQ(CutProgress(), 0);

  Stroke(1);
  const float stroked = CutProgress();
  // One second at the cutting pace of 0.2, through a clip of 0.6 s.
  EXPECT_NEAR(stroked, 0.2f / 0.6f, 0.02f);

  // A finger that rests sends nothing, and the knife rests with it.
  RunSeconds(1);
  // Compared exactly: with no move sent, progress must not creep at all.
  EXPECT_EQ(CutProgress(), stroked);
  // Lifted, then down again: still nothing until it moves.
  PointerRouter::Release(0, Screen::Size() * Vec2(0.5f, 0.3f));
  RunSeconds(0.5);
  PressMiddle();
  RunSeconds(0.5);
  EXPECT_EQ(CutProgress(), stroked);
  Stroke(0.3);
  EXPECT_GT(CutProgress(), stroked);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, CutPaceTest, testing::Values(30, 60, 120));

TEST_F(CollectSeedsTest, EverySeedIsWithinTheScrapingKnifesReach) {
  Play();
  CutThrough();
  const CollectSeedsKnifeController& knife = Knife();
  const Vec3 at = knife.GetNode().Position();
  const auto& reach = knife.GetNode().Get<BoxCollider>();
  const Vec3 half = reach.Size() / 2.0f;
  for (const Ref<CollectSeeds_SeedBehaviour>& seed : Level().Seeds()) {
    // The limits hold the knife's node and not its trigger, so the trigger's offset is taken off
    // before the clamp and put back after it.
    const Vec3 place = seed->GetNode().Position();
    const float radius = seed->GetNode().Get<SphereCollider>().Radius();
    // The nearest that the middle of the trigger comes to the seed.
    const Vec3 middle(std::clamp(place.x - reach.Center().x, knife.MinX, knife.MaxX) + reach.Center().x,
                      std::clamp(place.y - reach.Center().y, knife.MinY, knife.MaxY) + reach.Center().y,
                      at.z + reach.Center().z);
    // Distance on each axis less half the trigger and the seed's radius; below zero on all three
    // means overlap, with the seed taken as a cube. A distance of 2 less 1.5 and 0.6 gives -0.1.
    const Vec3 gap = glm::abs(place - middle) - half - radius;
    EXPECT_LT(std::max({gap.x, gap.y, gap.z}), 0) << place.x << ", " << place.y;
  }
}

TEST_F(CollectSeedsTest, TheScrapingKnifeStaysInItsBox) {
  Play();
  CutThrough();
  const float z = Knife().GetNode().Position().z;
  PressMiddle();
  const Vec2 middle = Screen::Size() * Vec2(0.5f, 0.3f);
  for (const Vec2& way : {Vec2(1, 0), Vec2(0, 1), Vec2(-1, -1), Vec2(1, -0.3f), Vec2(-0.2f, 1)}) {
    for (int step = 1; step <= 40; ++step) {
      // Each way runs out to 480 times its vector in pixels; the next begins near the middle
      // again, so the knife is also pulled back sharply.
      PointerRouter::Move(0, middle + way * (step * 12.0f));
      RunFrames();
      const Vec3 place = Knife().GetNode().Position();
      ASSERT_GE(place.x, Knife().MinX - 1e-4f);
      ASSERT_LE(place.x, Knife().MaxX + 1e-4f);
      ASSERT_GE(place.y, Knife().MinY - 1e-4f);
      ASSERT_LE(place.y, Knife().MaxY + 1e-4f);
      ASSERT_FLOAT_EQ(place.z, z);
    }
  }
}

TEST_F(CollectSeedsTest, OnlyAKnifeUnderTheFingerTakesASeedAndEachCountsOnce) {
  Play();
  CutThrough();
  Node& knife = Knife().GetNode();
  const Vec3 rest = knife.Position();
  const auto& reach = knife.Get<BoxCollider>();
  const auto visit = [&](const CollectSeeds_SeedBehaviour& seed) {
    // Sets the knife so that its trigger's middle, not its node, lies over the seed in x and y,
    // while z stays at rest.z.
    knife.SetPosition(seed.GetNode().Position() * Vec3(1, 1, 0) + Vec3(0, 0, rest.z) - reach.Center() * Vec3(1, 1, 0));
    RunFrames(2);
    // Moved 30 up, the trigger leaves the seed, so that the next visit is a new entry.
    knife.SetPosition(rest + Vec3(0, 30, 0));
    RunFrames(2);
  };
  CollectSeeds_SeedBehaviour& first = *Level().Seeds()[0];
  const Vec3 seedPlace = first.GetNode().Position();
  // No finger is down since CutThrough lifted it, so this pass must leave the seed fixed.
  visit(first);
  EXPECT_FALSE(first.IsCollected);
  EXPECT_TRUE(first.Rigidbody().IsKinematic());

  PressMiddle();
  visit(first);
  EXPECT_TRUE(first.IsCollected);
  EXPECT_FALSE(first.Rigidbody().IsKinematic());
  EXPECT_TRUE(first.Rigidbody().Options.useGravity);
  // Its neighbours may go with it, but it counts only once however often the knife comes back.
  const int collected = Level().CollectedSeeds();
  // The seed is free to fall once collected, so it is put back where the knife can meet it again.
  first.GetNode().SetPosition(seedPlace);
  visit(first);
  EXPECT_EQ(Level().CollectedSeeds(), collected);
}

TEST_F(CollectSeedsTest, TheLastSeedEndsTheLevelAfterTheDelays) {
  Play();
  CutThrough();
  bool finished = false;
  bool won = false;
  Level().OnFinish.Connect([&] { finished = true; });
  Manager().Finished.Connect([&](bool success, const Table&) { won = success; });
  const auto& seeds = Level().Seeds();
  // AddForce collects a seed without the knife; the last one is held back for the timing below.
  for (size_t i = 0; i + 1 < seeds.size(); ++i) seeds[i]->AddForce();
  RunSeconds(1);
  EXPECT_FALSE(finished);

  seeds.back()->AddForce();
  RunSeconds(0.15);
  EXPECT_FALSE(finished);
  // Not at 0.15 s but by 0.25 s: the finish delay lies in between.
  RunSeconds(0.1);
  EXPECT_TRUE(finished);
  EXPECT_THAT(scores, ElementsAre(120));
  EXPECT_TRUE(Manager().GetNode().FindDescendant("Confetti")->IsActiveInScene());
  // Input is off: the knife no longer follows the finger.
  const Vec3 knife = Knife().GetNode().Position();
  PressMiddle();
  PointerRouter::Move(0, Screen::Size() * Vec2(0.6f, 0.4f));
  RunFrames();
  EXPECT_EQ(Knife().GetNode().Position(), knife);

  // Counted from the last seed, the win comes between about 2.6 s and 2.9 s: 0.25 s above, two
  // frames, then 2.3 s and 0.3 s more.
  RunSeconds(2.3);
  EXPECT_FALSE(won);
  RunSeconds(0.3);
  EXPECT_TRUE(won);
}

/// A bare knife, for what the level leaves to its template.
class KnifeTest : public EngineTest {};

TEST_F(KnifeTest, TheCutTriggerFollowsThePepperType) {
  for (const auto& [type, state] :
       {std::pair(PepperType::Belly, "KnifeCutBelly"), std::pair(PepperType::Normal, "KnifeCut")}) {
    Node& node = Scene::AddNode("Knife");
    auto& animator = node.Add<Animator>();
    animator.AddState("Rest");
    for (const char* trigger : {"KnifeCut", "KnifeCutBelly"}) {
      // Each trigger leads to a state of its own name, so the state reached tells which trigger
      // Initialize fired.
      animator.AddState(trigger);
      animator.AnyState().OnTrigger(trigger, trigger);
    }
    auto& input = Scene::AddNode("Input").Add<CollectSeedsInputManager>();
    auto& knife = node.Add<CollectSeedsKnifeController>({.animator = animator});
    RunFrames();
    knife.Initialize(input, type);
    RunFrames();
    EXPECT_TRUE(animator.IsInState(state)) << state;
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.4f);
  }
}

}  // namespace
}  // namespace zestivo::collect_seeds
