/*
 * Plays the pepper-picking game through its host, with levels chosen by the order string given to
 * Play, and checks counting, payment, the endless conveyor and the choice of head. Play has to
 * come first in a test, because Manager and Level read a static instance that exists only once the
 * game is up. Tap reaches an item directly, while Feed first waits for the conveyor to bring it
 * near the middle. After that the tests only let time pass and read the counter text, the juice
 * height and the recorded signals.
 */
#include "game/minigames/pick_the_papper/levels.h"
#include "game/minigames/pick_the_papper/pick_the_odd_mini_game_manager.h"
#include "game/minigames/pick_the_papper/template.h"
#include "game/ui/rewards/tools/rewarded_object_manager.h"
#include "tests/support/game/framework_test.h"

namespace zestivo::pick_the_papper {
namespace {

using testing::ElementsAre;
using Shredder = PickTheOddShredderBehaviour;

/// The real levels and offers.
class PickThePapperTest : public FrameworkTest {
 protected:
  void Play(std::string_view order) {
    Boot(Template(), order);
    RunUntil([] { return static_cast<bool>(PickTheOddMiniGameManager::Instance); });
  }

  static PickTheOddMiniGameManager& Manager() { return *PickTheOddMiniGameManager::Instance; }
  static PickThePepperLevelData& Level() { return *Manager().CurrentLevel; }

  static std::vector<std::string> ShownHeads() {
    std::vector<std::string> names;
    for (const Shredder* head : Manager().GetNode().FindAllInTree<Shredder>()) {
      if (head->IsLive()) names.push_back(head->GetNode().Name());
    }
    return names;
  }

  /// Wherever the item is, in view or not.
  static void Tap(const ConveyorItem& item) {
    auto& relay = item.GetNode().Get<InputEventHandler>();
    relay.OnPointerDown({});
    relay.OnPointerUp({});
  }

  void Feed(const ConveyorItem& item) {
    // The belt keeps moving, so the item is tapped on the first frame that finds it within 3 units
    // of the middle along z.
    RunUntil([&] { return std::abs(item.GetNode().Position().z) < 3; });
    Tap(item);
  }

  void AnswerOffer(const std::function<void()>& answer) {
    // A failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(Manager().IsRewardedScreenActive);
    RunSeconds(5);
    answer();
    RunUntil([] { return !Manager().IsRewardedScreenActive; });
  }
};

TEST_F(PickThePapperTest, AnOddItemDoesNotCountAndASecondTapChangesNothing) {
  Play("Ca");
  RunFrames(2);
  const ConveyorItem& pepper = *Level().PickableObjects.front();
  const ConveyorItem& odd = *Level().PickTheOddObjects[1];

  Feed(odd);
  Feed(pepper);
  RunSeconds(0.3);
  // This second tap lands 0.3 seconds after the first, while the pepper is already on its way. If
  // it were counted as well, the text below would read 2/10.
  Tap(pepper);
  RunSeconds(0.25);
  EXPECT_TRUE(odd.IsShredding);
  EXPECT_FALSE(odd.GetNode().IsActive());
  EXPECT_FALSE(pepper.GetNode().IsActive());

  RunSeconds(2);
  EXPECT_EQ(Level().Text->Text(), "1/10");
}

TEST_F(PickThePapperTest, TheTenthPepperWinsAndLaterOnesPayNothing) {
  frameSeconds = 0.1;
  Play("Cc");
  RunFrames(2);
  std::vector<int> scores;
  std::vector<bool> finishes;
  Manager().Scored.Connect([&](int points, FeedbackType) { scores.push_back(points); });
  Manager().Finished.Connect([&](bool won, const Table&) { finishes.push_back(won); });

  // Tap needs no item in view, so all nine go in the same frame. The juice height is the count
  // over the goal: 9 of 10 gives 0.9.
  for (int i = 0; i < 9; ++i) Tap(*Level().PickableObjects[i]);
  RunSeconds(2);
  EXPECT_EQ(Level().Text->Text(), "9/10");
  EXPECT_NEAR(Manager().GetNode().FindInTree<Shredder>()->Juice->LocalPosition().y, 0.9f, 1e-4f);
  EXPECT_THAT(scores, ElementsAre());

  // Three more make twelve picked against a goal of ten, so two arrive after the win is settled.
  for (int i = 9; i < 12; ++i) Tap(*Level().PickableObjects[i]);
  RunSeconds(1.2);
  EXPECT_THAT(finishes, ElementsAre());
  // The peppers that were on their way are swallowed, but the count and the juice stop at the goal.
  EXPECT_EQ(Level().Text->Text(), "10/10");
  EXPECT_NEAR(Manager().GetNode().FindInTree<Shredder>()->Juice->LocalPosition().y, 1.0f, 1e-4f);
  RunSeconds(1);
  // The whole payment is one score of 90 at the end. Nothing was paid at nine peppers, and the two
  // surplus ones add no second score or finish.
  EXPECT_THAT(scores, ElementsAre(90));
  EXPECT_THAT(finishes, ElementsAre(true));
}

TEST_F(PickThePapperTest, ItemsThatNobodyPicksKeepComingRound) {
  frameSeconds = 1.0 / 30;
  Play("Ca Cb Cc");
  for (size_t layout = 0; layout < Layouts().size(); ++layout) {
    RunSeconds(90);
    EXPECT_EQ(Level().Text->Text(), "0/10");
    // This is a copy, so striking out peppers here leaves the level's own list alone.
    auto unseen = Level().PickableObjects;
    EXPECT_GT(unseen.size(), Shredder::kGoal);
    for (int second = 0; second < 30; ++second) {
      // A pepper is struck out once it is found near the middle and above zero height. The belt is
      // sampled once a second, so each pepper has 30 chances to be seen.
      std::erase_if(unseen, [](Ref<PickableObject> pepper) {
        const Vec3 place = pepper->GetNode().Position();
        return std::abs(place.z) < 3 && place.y > 0;
      });
      RunSeconds(1);
    }
    EXPECT_EQ(unseen.size(), 0) << "layout " << layout;
    FinishLevel();
  }
}

TEST_F(PickThePapperTest, AHeadIsPlayedWithOnceItIsOwnedInAnyWay) {
  Play("1Ca 2Cb Ca 2Cb Cc");
  AnswerOffer([] { SendRewardedResult("PickThePapperSashimi", true); });
  EXPECT_THAT(ShownHeads(), ElementsAre("Pepper Panda"));

  FinishLevel();
  AnswerOffer(DeclineOffer);
  EXPECT_THAT(ShownHeads(), ElementsAre("Sushi Fan"));

  // The entry 2Cb showed Sushi Fan after the declined offer. Now that head 2 is selected, the same
  // entry shows Fire Dragon in the loop with no offer to answer, and Ca shows Pepper Panda again
  // because its ad was watched.
  GameManager::RewardedObjectManager().Select(MiniGameTypes::PickThePapper, 2);
  for (const char* head : {"Pepper Panda", "Fire Dragon", "Sushi Fan"}) {
    FinishLevel();
    EXPECT_THAT(ShownHeads(), ElementsAre(head));
  }
}

}  // namespace
}  // namespace zestivo::pick_the_papper
