#include "engine/platform/haptics.h"
#include "game/framework/input/input_event_handler.h"
#include "game/minigames/block_puzzle/animal_rescue_mini_game_manager.h"
#include "game/minigames/block_puzzle/levels.h"
#include "game/minigames/block_puzzle/rescue_block_controller.h"
#include "game/minigames/block_puzzle/template.h"
#include "tests/support/game/framework_test.h"

namespace zestivo::block_puzzle {
namespace {

using testing::ElementsAre;

constexpr float kFlick = 40;  ///< Pixels in one drag event: above a fiftieth of the screen's width.
constexpr float kCreep = 20;  ///< Below it.

/// The real loft and its levels.
class BlockPuzzleTest : public FrameworkTest {
 protected:
  void Play(std::string_view order) {
    Boot(Template(), order);
    RunUntil([] { return AnimalRescueMiniGameManager::Instance && Manager().CurrentLevel; });
    RunFrames(2);  // the bales start listening
    Haptics::Get().Played.Connect([this](const HapticEffect&) { ++haptics; });
    Listen();
  }

  void NextLevel() {
    FinishLevel();
    RunFrames(2);
    scores.clear();
    finishes.clear();
    Listen();
  }

  void Listen() {
    Manager().Scored.Connect([this](int points, FeedbackType) { scores.push_back(points); });
    Manager().Finished.Connect([this](bool won, const Table&) { finishes.push_back(won); });
  }

  static AnimalRescueMiniGameManager& Manager() { return *AnimalRescueMiniGameManager::Instance; }
  /// The pig first, then the bales, in the layout's order.
  static std::vector<RescueBlockController*> Pieces() {
    return Manager().CurrentLevel->GetNode().FindAllInTree<RescueBlockController>();
  }
  static Vec3 At(int piece) { return Pieces().at(piece)->GetNode().Position(); }

  /// A drag on the piece that, at `pixels` an event, points towards +x or +z with factor 1.
  static void Swipe(int piece, int factor, float pixels = kFlick) {
    const RescueBlockController& block = *Pieces().at(piece);
    auto& relay = block.GetNode().Get<InputEventHandler>();
    PointerEvent event;
    relay.OnPointerDown(event);
    const float along = factor > 0 ? -pixels : pixels;
    event.delta = block.Orientation() == BlockOrientation::Horizontal ? Vec2{along, 0} : Vec2{0, along};
    relay.OnPointerDrag(event);
    relay.OnPointerUp(event);
  }

  int haptics = 0;
  std::vector<int> scores;
  std::vector<bool> finishes;
};

TEST_F(BlockPuzzleTest, EachLoftLiesAsItsLayoutSaysAndTheScreenMatchesTheSwipes) {
  Play("Wa Wb Wc");
  for (const Layout& layout : Layouts()) {
    RunFrames(2);
    EXPECT_EQ(Manager().CurrentLevel->GetNode().Parent()->Position(), kZero);
    EXPECT_EQ(Manager().CurrentLevel->GetNode().Position(), kZero);
    const std::vector<RescueBlockController*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), layout.board.pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
      const Piece& piece = layout.board.pieces[i];
      EXPECT_EQ(pieces[i]->GetNode().Tag(), "Block");
      EXPECT_EQ(pieces[i]->IsAnimal(), piece.isAnimal);
      EXPECT_EQ(pieces[i]->Orientation(), piece.orientation);
      EXPECT_EQ(pieces[i]->RestPosition(), piece.Centre());  // a hint may be wiggling it
    }
    EXPECT_TRUE(Manager().HideRestartButton());
    EXPECT_FALSE(Manager().HasOwnRestartSystem());
    EXPECT_FALSE(Manager().CurrentLevel->CheckIfLevelCompleted());

    // Right on the screen is -x, and up is -z.
    const Camera& camera = Manager().MiniGameCamera();
    const Vec3 middle{0, 0, 13.5f};
    EXPECT_LT(camera.WorldToScreen(middle + kRight).x, camera.WorldToScreen(middle).x);
    EXPECT_GT(camera.WorldToScreen(middle - kForward).y, camera.WorldToScreen(middle).y);
    if (&layout != &Layouts().back()) NextLevel();
  }
}

TEST_F(BlockPuzzleTest, ABaleSlidesToTheNextBlockOrTheWallAndOnlyAFreedPigEndsTheLevel) {
  // The pig at column 1; a long bale across the middle, a tall one at the right, a long one at the front.
  Play("Wa");
  RunFrames(2);
  const auto& tall = Pieces()[2]->GetNode();

  Swipe(0, 1);
  Swipe(1, 1);           // already against the tall bale: 4.5 - 1.5 - 3 is where it is
  Swipe(2, -1, kCreep);  // too slow
  RunSeconds(0.5);
  EXPECT_EQ(At(0), Layouts()[0].board.pieces[0].Centre());
  EXPECT_EQ(At(1), Layouts()[0].board.pieces[1].Centre());
  EXPECT_EQ(tall.Position(), Layouts()[0].board.pieces[2].Centre());
  EXPECT_EQ(haptics, 0);

  Swipe(2, -1);  // up the screen to the far wall: 6 + 2 × 1.5
  Swipe(1, 1);   // ignored while the tall bale slides
  RunSeconds(0.1);
  EXPECT_GT(haptics, 0);
  RunSeconds(0.3);
  EXPECT_EQ(tall.Position(), (Vec3{4.5f, 0, 9}));
  EXPECT_EQ(At(1).x, 0);

  Swipe(1, 1);  // now to the wall at x = 6
  RunSeconds(0.4);
  EXPECT_EQ(At(1).x, 3);
  EXPECT_TRUE(Manager().IsMoveAllowed);  // the front bale still stands in the way
  EXPECT_THAT(scores, ElementsAre());

  Swipe(3, 1);  // the front bale clears the way: the pig runs out instead
  RunSeconds(0.3);
  EXPECT_EQ(At(3).x, 3);
  EXPECT_FALSE(Manager().IsMoveAllowed);
  EXPECT_GT(At(0).z, Layouts()[0].board.pieces[0].Centre().z);
  Swipe(1, -1);
  RunSeconds(0.7);
  EXPECT_EQ(At(1).x, 3);
  EXPECT_THAT(scores, ElementsAre(100));
  EXPECT_THAT(finishes, ElementsAre());
  RunSeconds(1.5);
  EXPECT_THAT(finishes, ElementsAre(true));
}

TEST_F(BlockPuzzleTest, TheSolutionSwipedByHandMovesAsTheRulesSayAndWinsOnce) {
  Play("Wa Wb Wc");
  for (const Layout& layout : Layouts()) {
    SCOPED_TRACE("layout " + std::to_string(&layout - Layouts().data()));
    Board board = layout.board;
    for (const HintStep& step : layout.solution) {
      const int factor = board.Slide(step.piece, 1) &&
                                 board.Slide(step.piece, 1)->pieces[step.piece].column == step.column &&
                                 board.Slide(step.piece, 1)->pieces[step.piece].row == step.row
                             ? 1
                             : -1;
      board = *board.Slide(step.piece, factor);
      Swipe(step.piece, factor);
      RunSeconds(0.3);
      for (size_t i = 1; i < board.pieces.size(); ++i) EXPECT_EQ(At(static_cast<int>(i)), board.pieces[i].Centre());
    }
    EXPECT_FALSE(Manager().IsMoveAllowed);
    RunSeconds(0.7);
    EXPECT_THAT(scores, ElementsAre(100));  // once the pig has turned at its end
    EXPECT_THAT(finishes, ElementsAre());
    Swipe(layout.solution.front().piece, 1);
    Swipe(layout.solution.front().piece, -1);
    RunSeconds(1.6);
    EXPECT_THAT(scores, ElementsAre(100));
    EXPECT_THAT(finishes, ElementsAre(true));
    if (&layout != &Layouts().back()) NextLevel();
  }
}

TEST_F(BlockPuzzleTest, AHintWigglesTheNextBaleAndACancelPutsItBackOnItsCell) {
  Play("Wa");
  RunFrames(2);
  RescueBlockController& tall = *Pieces()[2];  // the first slide of the solution
  const Vec3 rest = tall.GetNode().Position();
  RunSeconds(4.8);
  EXPECT_FALSE(tall.IsWiggling());
  RunSeconds(0.5);
  ASSERT_TRUE(tall.IsWiggling());
  EXPECT_GT(glm::distance(tall.GetNode().Position(), rest), 0.05f);

  // Another slide stops it in mid-wiggle.
  Swipe(3, 1);
  EXPECT_FALSE(tall.IsWiggling());
  EXPECT_EQ(tall.GetNode().Position(), rest);
  RunSeconds(0.3);
  EXPECT_EQ(tall.GetNode().Position(), rest);

  // The next hint comes three seconds after that slide, on the same bale, which is still the first out of place.
  RunSeconds(2.6);
  EXPECT_FALSE(tall.IsWiggling());
  RunSeconds(0.3);
  EXPECT_TRUE(tall.IsWiggling());

  // Swiping the wiggling bale itself slides it from its cell, not from where the wiggle took it.
  RunSeconds(0.15);
  Swipe(2, -1);
  RunSeconds(0.3);
  EXPECT_EQ(tall.GetNode().Position(), (Vec3{4.5f, 0, 9}));
}

}  // namespace
}  // namespace zestivo::block_puzzle
