#include <fmt/core.h>

#include <map>

#include "engine/core/random.h"

#include "engine/input/pointer_router.h"
#include "game/minigames/memory_match/board_rules.h"
#include "game/minigames/memory_match/memory_match_controller.h"
#include "game/minigames/memory_match/template.h"
#include "tests/support/game/framework_test.h"

namespace zestivo::memory_match {
namespace {

using testing::ElementsAre;

/// The real game, played with real touches on its cards.
class MemoryMatchTest : public FrameworkTest {
 protected:
  /// Boots that level and waits for the first tap that the board takes.
  void Play(std::string_view level) {
    Boot(Template(), level);
    RunUntil([] { return MemoryMatchController::Instance && Controller().CurrentLevel() && Card(0).TakesTaps(); });
    MiniGameManager& game = *MiniGameSystemManager::CurrentMiniGameManager;
    game.Scored.Connect([this](int points, FeedbackType) { scores.push_back(points); });
    game.Finished.Connect([this](bool won, const Table&) { results.push_back(won); });
    Controller().FinalTargetAnimator().StateEntered.Connect([this](const std::string& state) {
      if (state != "Idle") cues.push_back(state);
    });
  }

  static MemoryMatchController& Controller() { return *MemoryMatchController::Instance; }
  static MemoryMatchBlock& Card(int index) { return *Controller().CurrentLevel()->Blocks().at(index); }
  static int CardCount() { return static_cast<int>(Controller().CurrentLevel()->Blocks().size()); }
  static std::vector<int> Ids() {
    std::vector<int> ids;
    for (const Ref<MemoryMatchBlock>& block : Controller().CurrentLevel()->Blocks()) ids.push_back(block->MatchId());
    return ids;
  }
  /// The first card after `from` with the same pepper as `card`, or with another one.
  static int Partner(int card, bool same, int from = 0) {
    for (int i = from; i < CardCount(); ++i) {
      if (i != card && (Card(i).MatchId() == Card(card).MatchId()) == same) return i;
    }
    return -1;
  }
  static Vec2 PointOf(int card) { return Controller().Camera().WorldToScreen(Card(card).GetNode().Position()); }
  static bool IsFaceDown(int card) {
    return Card(card).GetNode().FindDescendant("Pivot")->Up().y > 0.99f &&
           Card(card).BlockAnimator().IsInState("Closed");
  }

  void Press(int card, int finger = 0) { PointerRouter::Press(finger, PointOf(card)); }
  void Release(int card, int finger = 0) { PointerRouter::Release(finger, PointOf(card)); }
  void Tap(int card, int finger = 0) {
    Press(card, finger);
    RunFrames();
    Release(card, finger);
    RunFrames();
  }
  std::vector<int> scores;
  std::vector<bool> results;
  std::vector<std::string> cues;
};

TEST_F(MemoryMatchTest, EveryCardShowsItsPepperAtTheStart_AndTapsWaitTillTheyAreClosed) {
  Boot(Template(), "Db");
  RunUntil([] {
    return MemoryMatchController::Instance && Controller().CurrentLevel() &&
           Card(0).BlockAnimator().IsInState("Opened");
  });
  for (int i = 0; i < CardCount(); ++i) {
    EXPECT_TRUE(Card(i).BlockAnimator().IsInState("Opened")) << i;
    EXPECT_TRUE(Card(i).SelectedMainObject().IsActive());
    int shown = 0;
    for (const Ref<Node>& object : Card(i).ObjectTypes()) shown += object->IsActive() ? 1 : 0;
    EXPECT_EQ(shown, 1);
  }
  // A tap in the preview does nothing.
  Tap(3);
  EXPECT_TRUE(Controller().OpenedBlocks.empty());
  RunSeconds(MemoryMatchBlock::kShowSeconds);
  for (int i = 0; i < CardCount(); ++i) EXPECT_TRUE(IsFaceDown(i)) << i;
  Tap(3);
  EXPECT_TRUE(Controller().OpenedBlocks.empty());

  RunUntil([] { return Card(3).TakesTaps(); });
  Tap(3);
  EXPECT_THAT(Controller().OpenedBlocks, ElementsAre(&Card(3)));
}

TEST_F(MemoryMatchTest, TappingAnOpenCardAgainClosesItWithoutAComparison) {
  Play("Da");
  Tap(0);
  RunSeconds(0.5);
  Tap(0);
  EXPECT_TRUE(Controller().OpenedBlocks.empty());
  RunSeconds(0.5);
  EXPECT_TRUE(IsFaceDown(0));
  EXPECT_EQ(Controller().RemainBlocks.size(), 6u);
  EXPECT_TRUE(Card(0).TakesTaps());
}

TEST_F(MemoryMatchTest, AWrongPairShakesTogether_EndsFaceDown_AndTakesTapsAgainAfter065Seconds) {
  Play("Da");
  const int second = Partner(0, false);
  std::map<int, double> wrongs;
  for (const int card : {0, second}) {
    Card(card).BlockAnimator().StateEntered.Connect([this, &wrongs, card](const std::string& state) {
      if (state == "Wrong") wrongs[card] = clock.Seconds();
    });
  }
  Tap(0);
  Press(second);
  RunFrames();
  const double tapped = clock.Seconds();
  // The finger stays down while the board takes no taps, and lifts off a card whose collider is off.
  RunUntil([] { return !Card(0).TakesTaps(); });
  Release(second);
  RunUntil([&] { return Card(0).TakesTaps(); });
  EXPECT_NEAR(clock.Seconds() - tapped, 0.65, 0.05);
  ASSERT_EQ(wrongs.size(), 2u);
  EXPECT_EQ(wrongs[0], wrongs[second]);
  EXPECT_NEAR(wrongs[0] - tapped, 0.25, 0.05);
  EXPECT_TRUE(IsFaceDown(0));
  EXPECT_TRUE(IsFaceDown(second));
  EXPECT_THAT(cues, ElementsAre());

  // The lift reached the card, so its next press opens it.
  Tap(second);
  EXPECT_THAT(Controller().OpenedBlocks, ElementsAre(&Card(second)));
}

TEST_F(MemoryMatchTest, APairFliesToTheEater_AndTheLastOneWinsWithoutAScore) {
  Play("Da");
  const int partner = Partner(0, true);
  Tap(0);
  Tap(partner);
  EXPECT_EQ(Controller().RemainBlocks.size(), 4u);
  EXPECT_FALSE(Card(0).TakesTaps());
  RunSeconds(0.3);
  EXPECT_THAT(cues, ElementsAre("Eat"));
  const auto& held = Controller().AnimatorSelectedTransforms();
  for (size_t id = 0; id < held.size(); ++id)
    EXPECT_EQ(held[id]->IsActive(), static_cast<int>(id) == Card(0).MatchId());
  RunSeconds(1);
  EXPECT_THAT(Card(0).GetNode().LocalScale(), IsNear(kZero, 0.01f));
  EXPECT_TRUE(Card(1).TakesTaps());

  // The other two pairs; the game ends 3.3 seconds after the last tap.
  while (Controller().RemainBlocks.size() > 2) {
    const MemoryMatchBlock& first = *Controller().RemainBlocks[0];
    int a = 0;
    while (&Card(a) != &first) ++a;
    Tap(a);
    Tap(Partner(a, true));
    RunSeconds(1);
  }
  const MemoryMatchBlock& last = *Controller().RemainBlocks[0];
  int a = 0;
  while (&Card(a) != &last) ++a;
  Tap(a);
  Press(Partner(a, true));
  RunFrames();
  Release(Partner(a, true));
  RunSeconds(3.2);
  EXPECT_THAT(results, ElementsAre());
  EXPECT_EQ(cues.back(), "Finish");
  RunSeconds(0.2);
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_THAT(scores, ElementsAre());
}

TEST_F(MemoryMatchTest, TwoFingersInOneFrameCompleteAPair_AndAThirdCardThenTakesNoTap) {
  Play("Db");
  const int partner = Partner(0, true);
  const int other = Partner(0, false);
  Press(0, 0);
  Press(partner, 1);
  Press(other, 2);
  RunFrames();
  for (const int finger : {0, 1, 2}) PointerRouter::Release(finger, PointOf(0));
  RunFrames();
  EXPECT_EQ(Controller().RemainBlocks.size(), 10u);
  EXPECT_TRUE(Controller().OpenedBlocks.empty());
}

/// A hint every 120 frames while the board takes taps: the first card left and the last card left of its pepper.
TEST_F(MemoryMatchTest, TheHintPulsesTheFirstCardLeftAndItsPartner) {
  Play("Da");
  frameSeconds = 1.0 / 60;
  const auto pulsed = [this] {
    std::vector<int> cards;
    for (int frame = 0; frame < 125; ++frame) {
      RunFrames();
      for (int i = 0; i < CardCount(); ++i) {
        if (Card(i).GetNode().LocalScale().x > 1.05f && std::ranges::find(cards, i) == cards.end()) cards.push_back(i);
      }
    }
    return cards;
  };
  // Ids 0 1 2 2 0 1: card 0's partner is card 4.
  EXPECT_THAT(pulsed(), ElementsAre(0, 4));
  // Once the pair of 2s is gone, the board is A B A B, and still 0 and 4 pulse.
  Tap(2);
  Tap(3);
  RunUntil([] { return Controller().IsShowGuideEnabled(); });
  EXPECT_THAT(pulsed(), ElementsAre(0, 4));
}

/// However the board is tapped, with any fingers, it stays in a state of its rule model, from which every state that
/// can be reached leads on to the win.
TEST_F(MemoryMatchTest, RandomTapsKeepTheBoardInStepWithItsRules) {
  Play("Dc");
  const std::vector<int> ids = Ids();
  BoardState model = StartOf(ids);
  RandomStream random(11);
  for (int step = 0; step < 60 && !model.IsWon(); ++step) {
    const int card = random.Int(0, CardCount() - 1);
    const bool takesTaps = Card(card).TakesTaps();
    Tap(card, random.Int(0, 2));
    if (takesTaps) model = memory_match::Tap(ids, model, card);
    RunSeconds(random.Chance(0.5f) ? 0.05 : 1.2);
    RunUntil([] { return Controller().IsShowGuideEnabled() || Controller().RemainBlocks.empty(); });
    uint32_t remaining = 0;
    for (const Ref<MemoryMatchBlock>& block : Controller().RemainBlocks) {
      for (int i = 0; i < CardCount(); ++i) remaining |= &Card(i) == block.Get() ? 1u << i : 0;
    }
    ASSERT_EQ(remaining, model.remaining) << step;
    ASSERT_EQ(Controller().OpenedBlocks.size(), model.open >= 0 ? 1u : 0u) << step;
    if (model.open >= 0) {
      ASSERT_EQ(Controller().OpenedBlocks[0].Get(), &Card(model.open)) << step;
    }
  }
}

}  // namespace
}  // namespace zestivo::memory_match
