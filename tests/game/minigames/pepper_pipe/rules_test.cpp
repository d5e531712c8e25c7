/*
 * Tests a puzzle in which taps turn pipe cells until they join the tank to the tap. Plain
 * functions on angles come first, then the real game played on one layout with timed taps, and
 * last a set of checks repeated for each layout. WallModel uses the same SitsRight and
 * AngleAfterTap that the first tests pin down, which lets a search over all positions go without
 * running frames. A cell is right when its angle matches its target modulo 360, or modulo 180 for
 * a straight pipe, and a shuffled cell starts a quarter turn back from it.
 */
#include <deque>
#include <map>
#include <set>

#include "engine/physics/colliders.h"
#include "engine/platform/haptics.h"
#include "game/framework/input/input_event_handler.h"
#include "game/minigames/pepper_pipe/levels.h"
#include "game/minigames/pepper_pipe/template.h"
#include "game/minigames/pepper_pipe/water_pipe_minigame_manager.h"
#include "tests/support/game/framework_test.h"
#include "tools/autoplay/sight.h"

namespace zestivo::pepper_pipe {
namespace {

using testing::ElementsAre;

// Rounding comes first: 359.6 becomes 360 and then 0. Reducing first would leave 359.6, which
// rounds to 360, and a cell at that angle would not equal one at 0. Negative angles come out
// positive, so -90 gives 270.
TEST(PipeAnglesTest, AnglesRoundToWholeDegreesBeforeTheyAreReduced) {
  const std::pair<float, int> cases[] = {{359.6f, 0}, {-0.4f, 0},   {360, 0},    {720.3f, 0},
                                         {-90, 270},  {450.2f, 90}, {89.4f, 89}, {179.5f, 180}};
  for (const auto& [degrees, whole] : cases) EXPECT_EQ(WholeDegrees(degrees), whole) << degrees;
}

TEST(PipeAnglesTest, AnglesCompareModulo360AndStraightPipesAlsoAtHalfATurn) {
  struct Case {
    int current, target, modular;
    bool right;
  };
  // The third number is the modulus. From 90 to 270 is 180, wrong for an elbow at 360 but right
  // for a straight pipe at 180; 540 is three half turns and so right as well.
  const Case cases[] = {
      {0, 360, 360, true},  {-90, 270, 360, true}, {270, -90, 360, true}, {90, 270, 360, false},
      {90, 270, 180, true}, {0, 540, 180, true},   {-90, 0, 180, false},  {180, 0, 360, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SitsRight(c.current, c.target, c.modular), c.right) << c.current << " for " << c.target;
  }
  EXPECT_EQ(AngleAfterTap(-90, 0, 360), 0);
  EXPECT_EQ(AngleAfterTap(0, 0, 360), 0) << "a cell in place only wiggles";
  EXPECT_EQ(AngleAfterTap(270, 90, 180), 270) << "half a turn out, a straight pipe still joins";
}

/// The real game, started on one layout.
class PepperPipeTest : public FrameworkTest {
 protected:
  void Play(std::string_view level) {
    Boot(Template(), level);
    // Game() dereferences the manager's instance, so the signals can be connected only once it
    // exists.
    RunUntil([] { return static_cast<bool>(WaterPipeMinigameManager::Instance); });
    Game().Scored.Connect([this](int points, FeedbackType) { scores.push_back(points); });
    Game().Finished.Connect([this](bool won, const Table&) { finishes.push_back(won); });
    RunFrames(2);
  }

  static WaterPipeMinigameManager& Game() { return *WaterPipeMinigameManager::Instance; }
  static const std::vector<Ref<PipeCellBehaviour>>& Cells() { return Game().CurrentLevel->AllPipes(); }
  static const std::vector<Ref<PipeCellBehaviour>>& Shuffled() { return Game().CurrentLevel->ShuffledPipes(); }

  static void Tap(const PipeCellBehaviour& cell) {
    // Goes straight to the cell's event handler and runs no frames, so hit testing plays no part
    // and several cells can be tapped at one moment.
    auto& relay = cell.GetNode().Get<InputEventHandler>();
    relay.OnPointerDown({});
    relay.OnPointerUp({});
  }

  static bool ShowsInPlace(const PipeCellBehaviour& cell) {
    return cell.GetNode().FindDescendant("Dark")->IsActive() && !cell.GetNode().FindDescendant("Light")->IsActive();
  }

  static Ref<PipeCellBehaviour> FirstOf(PipeKind kind) {
    for (const Ref<PipeCellBehaviour>& cell : Cells()) {
      if ((cell->ModularValue() == kHalfTurnSymmetric) == (kind == PipeKind::Straight)) return cell;
    }
    return {};
  }

  std::vector<int> scores;
  std::vector<bool> finishes;
};

TEST_F(PepperPipeTest, ACellWhoseTemplateAngleRoundsTo360IsRightAgainAfterOneTap) {
  Play("Nc");
  for (const float templateAngle : {359.6f, -0.4f, 0.4f}) {
    SCOPED_TRACE(templateAngle);
    PipeCellBehaviour& cell = *FirstOf(PipeKind::Elbow);
    cell.GetNode().SetEuler({0, 0, templateAngle});
    // Initialize takes the angle the node has now as the target, so it must follow SetEuler. 359.6
    // gives target 0, the shuffle goes back to -90 and one tap returns to 0.
    cell.Initialize();
    EXPECT_EQ(cell.TargetEulerZ, 0);
    EXPECT_TRUE(cell.IsAngleCorrect);

    cell.SetShuffledEuler();
    EXPECT_FALSE(cell.IsAngleCorrect);
    EXPECT_FALSE(ShowsInPlace(cell));
    Tap(cell);
    RunSeconds(0.4);
    EXPECT_EQ(cell.CurrentEulerZ, 0);
    EXPECT_TRUE(cell.IsAngleCorrect);
    EXPECT_TRUE(ShowsInPlace(cell));
  }
}

TEST_F(PepperPipeTest, ThreeDistinctCellsStartAQuarterTurnBackAndShowIt) {
  Play("Nb");
  std::set<const PipeCellBehaviour*> shuffled;
  for (const Ref<PipeCellBehaviour>& cell : Shuffled()) shuffled.insert(cell.Get());
  EXPECT_EQ(shuffled.size(), 3);
  for (const Ref<PipeCellBehaviour>& cell : Cells()) {
    const bool isShuffled = shuffled.contains(cell.Get());
    EXPECT_EQ(cell->IsShuffled, isShuffled);
    EXPECT_EQ(cell->IsAngleCorrect, !isShuffled);
    EXPECT_EQ(ShowsInPlace(*cell), !isShuffled);
    // Adding the quarter turn back must give the target: a cell with target 0 stands at 270 when
    // shuffled, and 270 + 90 reduces to 0.
    EXPECT_EQ(WholeDegrees(cell->GetNode().Euler().z + (isShuffled ? 90 : 0)), WholeDegrees(cell->TargetEulerZ));
  }
}

TEST_F(PepperPipeTest, AShuffledCellTurnsBackOnceAndThenOnlyWiggles) {
  Play("Na");
  PipeCellBehaviour& cell = *Shuffled().front();
  Tap(cell);
  RunSeconds(0.1);
  Tap(cell);  // mid-turn: ignored
  RunSeconds(0.3);
  EXPECT_TRUE(cell.IsAngleCorrect);
  EXPECT_EQ(WholeDegrees(cell.GetNode().Euler().z), cell.TargetEulerZ);

  Tap(cell);
  EXPECT_FALSE(cell.IsIdle());
  RunSeconds(0.1);
  EXPECT_NE(WholeDegrees(cell.GetNode().Euler().z), cell.TargetEulerZ) << "it swings while it wiggles";
  RunSeconds(0.3);
  EXPECT_TRUE(cell.IsIdle());
  EXPECT_TRUE(cell.IsAngleCorrect);
  EXPECT_EQ(WholeDegrees(cell.GetNode().Euler().z), cell.TargetEulerZ);
}

TEST_F(PepperPipeTest, AStraightPipeHalfATurnOutSitsRightAndOnlyWiggles) {
  Play("Nb");
  PipeCellBehaviour& cell = *FirstOf(PipeKind::Straight);
  cell.Initialize();
  // One shuffle leaves the pipe 90 out and wrong, two leave it 180 out, which joins the same
  // sides. The tap must then not bring it round to the original target.
  cell.SetShuffledEuler();
  EXPECT_FALSE(cell.IsAngleCorrect);
  cell.SetShuffledEuler();
  EXPECT_TRUE(cell.IsAngleCorrect);
  const int angle = WholeDegrees(cell.GetNode().Euler().z);
  Tap(cell);
  RunSeconds(0.4);
  EXPECT_EQ(WholeDegrees(cell.GetNode().Euler().z), angle);
}

TEST_F(PepperPipeTest, TheLastTurnToEndSolvesThePuzzleOnceAndCuesTheEaterTheChestAndTheEnd) {
  Play("Nc");
  const Node& root = Game().GetNode();
  const Animator& eater = *root.FindDescendant("Eater")->Find<Animator>();
  const Animator& chest = root.FindDescendant("Chest")->Get<Animator>();
  Tap(*Shuffled()[0]);
  RunSeconds(0.4);
  Tap(*Shuffled()[1]);
  RunSeconds(0.1);
  Tap(*Shuffled()[2]);  // the last two turn together; the later one completes
  RunSeconds(0.1);
  EXPECT_FALSE(Game().isLevelCompleted);
  // Times below count from the solution: the chest opens between 0.2 and 0.3 s, the eater changes
  // state between 0.9 and 1.05 s, and the finish comes between 2.95 and 3.05 s.
  RunUntil([] { return Game().isLevelCompleted; });
  EXPECT_THAT(scores, ElementsAre(WaterPipeMinigameManager::kScore));

  Tap(*Cells().front());
  EXPECT_TRUE(Cells().front()->IsIdle()) << "taps after the solution are ignored";
  RunSeconds(0.2);
  EXPECT_TRUE(chest.IsInState("Closed"));
  RunSeconds(0.1);
  EXPECT_TRUE(chest.IsInState("Open"));
  RunSeconds(0.6);
  EXPECT_FALSE(eater.IsInState("LevelCompleted"));
  RunSeconds(0.15);
  EXPECT_TRUE(eater.IsInState("LevelCompleted"));
  RunSeconds(1.9);
  EXPECT_THAT(finishes, ElementsAre());
  RunSeconds(0.1);
  EXPECT_THAT(finishes, ElementsAre(true));
  EXPECT_THAT(scores, ElementsAre(WaterPipeMinigameManager::kScore));
}

TEST_F(PepperPipeTest, AWiggleKnocksAndEachTurnTicksAsItStartsAndEndsBeforeTheScore) {
  Play("Na");
  std::vector<HapticKind> played;
  size_t playedBeforeScore = 0;
  Haptics::Get().Played.Connect([&played](const HapticEffect& effect) { played.push_back(effect.kind); });
  Game().Scored.Connect([&](int, FeedbackType) { playedBeforeScore = played.size(); });
  Tap(**std::ranges::find_if(Cells(), [](const Ref<PipeCellBehaviour>& cell) { return !cell->IsShuffled; }));
  for (const Ref<PipeCellBehaviour>& cell : Shuffled()) {
    RunSeconds(0.5);
    Tap(*cell);
  }
  RunSeconds(0.5);
  using enum HapticKind;
  // One knock for the cell already in place, then a pair for each of three turns, 1 + 3 * 2 = 7 in
  // all. The equal counts below show that the last turn's ending tick was played before the score.
  EXPECT_THAT(played, ElementsAre(MediumImpact, LightImpact, Success, LightImpact, Success, LightImpact, Success));
  EXPECT_EQ(playedBeforeScore, played.size());
}

TEST_F(PepperPipeTest, ALevelIndexWrapsRoundTheLayouts) {
  Play("Na");
  const auto& levels = Game().Levels();
  ASSERT_EQ(levels.size(), 3);
  // 4 wraps to 4 - 3 = 1. For a negative index the size counts and not the sign: -5 gives 5 - 3 =
  // 2, where wrapping backwards would give 1.
  Game().InitializeMiniGame(4);
  EXPECT_EQ(Game().CurrentLevel, levels[1]);
  Game().InitializeMiniGame(-5);
  EXPECT_EQ(Game().CurrentLevel, levels[2]);
}

/// What the rules make of a layout: each cell's right angle and symmetry, and where taps can take the wall.
struct WallModel {
  struct Cell {
    int target, modular;
  };
  std::vector<Cell> cells;

  bool IsSolved(const std::vector<int>& angles) const {
    for (size_t i = 0; i < cells.size(); ++i) {
      if (!SitsRight(angles[i], cells[i].target, cells[i].modular)) return false;
    }
    return true;
  }

  /// A solved wall takes no more taps.
  std::vector<std::vector<int>> Next(const std::vector<int>& angles) const {
    if (IsSolved(angles)) return {};
    std::vector<std::vector<int>> next;
    for (size_t i = 0; i < cells.size(); ++i) {
      std::vector<int> tapped = angles;
      tapped[i] = AngleAfterTap(angles[i], cells[i].target, cells[i].modular);
      if (tapped != angles) next.push_back(std::move(tapped));
    }
    return next;
  }
};

/// Breadth first from the start; then back from the solved walls over the same edges. Gives the states seen.
size_t ExpectSolvableFromEveryReachableState(const WallModel& wall, const std::vector<int>& start) {
  // The keys are the states seen and the values the states one tap before them. The start is
  // entered with an empty list, so that it counts as seen.
  std::map<std::vector<int>, std::vector<std::vector<int>>> cameFrom;
  std::deque<std::vector<int>> queue{start};
  cameFrom[start];
  while (!queue.empty()) {
    const std::vector<int> state = queue.front();
    queue.pop_front();
    for (std::vector<int>& next : wall.Next(state)) {
      // Has to be read before the next line, whose lookup creates the key. The edge is recorded
      // for known states too, because the way back needs all of them.
      const bool isNew = !cameFrom.contains(next);
      cameFrom[next].push_back(state);
      if (isNew) queue.push_back(std::move(next));
    }
  }
  std::set<std::vector<int>> canFinish;
  for (const auto& [state, _] : cameFrom) {
    if (wall.IsSolved(state)) {
      canFinish.insert(state);
      queue.push_back(state);
    }
  }
  while (!queue.empty()) {
    const std::vector<int> state = queue.front();
    queue.pop_front();
    for (const std::vector<int>& previous : cameFrom[state]) {
      if (canFinish.insert(previous).second) queue.push_back(previous);
    }
  }
  // Equal sizes mean that each state seen leads on to a solution. With three cells out and one tap
  // righting each, there are 2 * 2 * 2 = 8 such states.
  EXPECT_EQ(canFinish.size(), cameFrom.size());
  return cameFrom.size();
}

class PepperPipeLayoutTest : public PepperPipeTest, public testing::WithParamInterface<int> {
 protected:
  void Play() { PepperPipeTest::Play(std::string("N") + static_cast<char>('a' + GetParam())); }
};

TEST_P(PepperPipeLayoutTest, EveryStartIsSolvableFromEveryPositionThatTapsReach) {
  Play();
  WallModel wall;
  std::vector<int> solved;
  for (const Ref<PipeCellBehaviour>& cell : Cells()) {
    wall.cells.push_back({cell->TargetEulerZ, cell->ModularValue()});
    solved.push_back(cell->TargetEulerZ);
  }
  const int count = static_cast<int>(solved.size());
  // With fewer cells the loops below would try no start at all and the test would pass on nothing.
  ASSERT_GE(count, 3);
  size_t states = 0;
  // Every choice of the three cells that the shuffle may turn out of place.
  for (int a = 0; a < count; ++a) {
    // Keeping a < b < c takes each set of three once: ten cells would give 120 starts.
    for (int b = a + 1; b < count; ++b) {
      for (int c = b + 1; c < count; ++c) {
        std::vector<int> start = solved;
        for (const int i : {a, b, c}) start[i] -= kQuarterTurn;
        ASSERT_FALSE(wall.IsSolved(start));
        states += ExpectSolvableFromEveryReachableState(wall, start);
      }
    }
  }
  EXPECT_LT(states, 300000);
}

TEST_P(PepperPipeLayoutTest, CellsTurnAboutZOnlyAndEachTakesItsOwnTouchEvenMidTurn) {
  Play();
  RunUntil([] {
    return autoplay::TouchReaches(autoplay::OnScreen(Game(), Cells().front()->GetNode()), Cells().front()->GetNode());
  });
  const auto expectUncovered = [] {
    for (const Ref<PipeCellBehaviour>& cell : Cells()) {
      const Node& node = cell->GetNode();
      // A turn about z leaves the forward axis alone, while a tilt about x or y would move it.
      EXPECT_NEAR(glm::distance(node.Forward(), kForward), 0, 1e-5f) << node.Name() << " is tilted";
      EXPECT_TRUE(node.Find<SphereCollider>()) << node.Name();
      EXPECT_EQ(autoplay::ReceiverAt(autoplay::OnScreen(Game(), node)), &node) << node.Name();
    }
  };
  expectUncovered();
  for (const Ref<PipeCellBehaviour>& cell : Shuffled()) Tap(*cell);
  RunSeconds(0.12);
  expectUncovered();
}

/// The sides a cell opens to at its right angle, as directions on the wall.
std::vector<Vec3> OpeningsOf(const PipeCellBehaviour& cell) {
  const int second = cell.ModularValue() == kHalfTurnSymmetric ? 180 : kQuarterTurn;
  std::vector<Vec3> sides;
  for (const int degrees : {cell.TargetEulerZ, cell.TargetEulerZ + second}) {
    const float radians = glm::radians(static_cast<float>(degrees));
    // Rounding clears the tiny remainder that cos and sin leave at right angles, so sides compare
    // exactly. An elbow with target 270 opens at 270 and 360, which gives (0, -1) and (1, 0).
    sides.push_back({std::round(std::cos(radians)), std::round(std::sin(radians)), 0});
  }
  return sides;
}

TEST_P(PepperPipeLayoutTest, EachLayoutIsItsOwnPipelineFromTheTankDownToTheTap) {
  Play();
  const Layout& layout = Layouts()[GetParam()];
  // Comparing with earlier layouts alone covers each pair once over the whole suite.
  for (int other = 0; other < GetParam(); ++other) EXPECT_NE(Layouts()[other].run, layout.run);
  ASSERT_EQ(Cells().size(), layout.run.size());
  EXPECT_EQ(layout.run.back(), (GridSpot{kOutletColumn, kRows - 1}));

  using testing::Contains;
  EXPECT_THAT(OpeningsOf(*Cells().front()), Contains(kUp));
  EXPECT_THAT(OpeningsOf(*Cells().back()), Contains(-kUp));
  for (size_t i = 0; i + 1 < Cells().size(); ++i) {
    // Divided by the pitch, neighbours differ by one unit along one axis. A gap or a diagonal step
    // gives a vector that matches no opening, so these checks also prove the run unbroken.
    const Vec3 step = glm::round((Cells()[i + 1]->GetNode().Position() - Cells()[i]->GetNode().Position()) / kPitch);
    SCOPED_TRACE(i);
    EXPECT_THAT(OpeningsOf(*Cells()[i]), Contains(step));
    EXPECT_THAT(OpeningsOf(*Cells()[i + 1]), Contains(-step));
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, PepperPipeLayoutTest, testing::Range(0, static_cast<int>(Layouts().size())));

}  // namespace
}  // namespace zestivo::pepper_pipe
