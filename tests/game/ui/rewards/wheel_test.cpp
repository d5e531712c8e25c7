/*
 * Plays wheel levels through taps, simulated time and faked ad results, and checks where the
 * wheels stop and what they pay. A level runs in a fixed order: the soft wheel gives its one free
 * spin, the mega wheel is then spun for a rewarded ad or declined, and the next level loads.
 * SpinMegaWheel goes through that order with the help of ReachMegaWheel and AwaitNextLevel. The
 * wheels belong to the current level, so prizes and slice kinds are copied out before moving on.
 */
#include <set>

#include "app/game_table.h"
#include "game/framework/progress/game_data.h"
#include "game/ui/rewards/tools/rewarded_object_manager.h"
#include "game/ui/rewards/wheel/template.h"
#include "game/ui/rewards/wheel/wheel_of_fortune_manager.h"
#include "tests/game/ui/rewards/rewards_test.h"

namespace zestivo::wheel_of_fortune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kToolGame = MiniGameTypes::CollectPeppers;
// The waits are set around this length. ReachMegaWheel adds 1.2 seconds, so that the mega wheel is
// up by 5.9, and SpinMegaWheel stops 0.4 short, at 4.3, to read the slice before the level goes.
constexpr double kSpinSeconds = 4.7;

class WheelTest : public RewardsTest {
 protected:
  WheelTest() {
    // This must come before the push_back: back() is still the fixture's own last game here, and
    // afterwards it would be the template.
    for (RewardedItem& item : content.miniGames.back().rewardedItems) item.addModel = [](Node&) {};
    content.miniGames.push_back(Template());
  }

  void Start(std::string_view order) {
    SetOrder(order);
    StartWithKeys(0);
  }

  static WheelOfFortuneLevelManager& Level() { return *Scene::Root().FindInTree<WheelOfFortuneLevelManager>(); }
  static ItemStatus StatusOf(int tool) { return GameManager::RewardedObjectManager().GetItemData(kToolGame, tool); }
  static Vec2 OnScreen(const Component& thing) {
    return WheelOfFortuneManager::Instance->MiniGameCamera().WorldToScreen(thing.GetNode().Position());
  }

  // The pointer is taken to be at the top, so the slice that is highest in the world is the one
  // under it. The wheel must have slices, or the end iterator would be dereferenced.
  static const Slice& UnderPointer(const Wheel& wheel) {
    const auto height = [](const Ref<Slice>& slice) { return slice->GetNode().Position().y; };
    return **std::ranges::max_element(wheel.Slices(), {}, height);
  }

  /// The free spin always pays money here, so that the tools are left for the mega wheel.
  void ReachMegaWheel() {
    for (const Ref<Slice>& slice : Level().SoftWheel->Slices()) slice->SetSlice(MiniGameTypes::WheelOfFortune);
    Tap(OnScreen(*Level().TurnButton));
    RunSeconds(kSpinSeconds + 1.2);
  }

  void DragOverMegaWheel() {
    const Vec2 middle = OnScreen(*Level().RewardedWheel);
    PointerRouter::Press(0, middle);
    // Moves 30, 60 and so on up to 150 pixels to the right, then lets go back in the middle. While
    // the mega wheel is on offer this asks for the ad, as its button does.
    for (int step = 1; step < 6; ++step) {
      RunFrames();
      PointerRouter::Move(0, middle + Vec2(30 * step, 0));
    }
    PointerRouter::Release(0, middle);
    RunFrames();
  }

  /// Plays a whole wheel level, and gives the kind of slice that its mega wheel stopped on.
  TargetSlice SpinMegaWheel() {
    ReachMegaWheel();
    Tap(OnScreen(*Level().RewardedButton));
    SendRewardedResult("WheelRewarded", true);
    RunSeconds(kSpinSeconds - 0.4);
    const TargetSlice kind = UnderPointer(*Level().RewardedWheel).SliceType();
    AwaitNextLevel();
    return kind;
  }

  void AwaitNextLevel() {
    // The index is noted on entry, so call this before the level changes; called later, it would
    // wait for yet another level.
    const int level = Session().CurrentLevelIndex;
    RunUntil([&] { return Session().CurrentLevelIndex > level; });
    RunSeconds(1.5);
  }
};

TEST_F(WheelTest, EverySpinMakesTwoToFourTurnsAndPaysTheSliceUnderThePointer) {
  Start("Va Fa");
  Wheel& wheel = *Level().SoftWheel;
  // Without listeners the end of a spin does not lead on to the mega wheel, so the same wheel can
  // be spun 40 times.
  wheel.OnTurnComplete.DisconnectAll();
  std::set<int> wholeTurns, prizes;
  for (int spin = 0; spin < 40; ++spin) {
    const int before = Session().Score;
    float travel = 0;
    for (int frame = 0; frame * frameSeconds < kSpinSeconds; ++frame) {
      // The call at frame 100 asks again during the same spin, and must neither add turns nor pay
      // a second prize.
      if (frame == 0 || frame == 100) wheel.RotateWheel();
      const float angle = wheel.WheelObject().LocalEuler().z;
      RunFrames();
      // The Euler angle wraps round, so the travel is summed from the small differences between
      // frames. A wheel that went 1296 degrees made 3.6 turns, which counts as 3.
      travel += DeltaAngle(wheel.WheelObject().LocalEuler().z, angle);
    }
    wholeTurns.insert(static_cast<int>(travel / 360));
    prizes.insert(Session().Score - before);
    ASSERT_EQ(Session().Score - before, UnderPointer(wheel).MoneyReward());
  }
  EXPECT_THAT(wholeTurns, ElementsAre(2, 3, 4));
  EXPECT_EQ(prizes.size(), 6u);
}

TEST_F(WheelTest, OneFreeSpinIsBankedWhenTheMegaWheelIsDeclined) {
  Start("Va Fa");
  const Text3D& counter = *Level().SoftWheel->GetNode().FindDescendant("HubCap")->FindInTree<Text3D>();
  EXPECT_EQ(counter.Text(), "1/1");
  // The taps come at about 0, 1.2, 2.4, 3.6 and 4.8 seconds, so they meet the wheel at rest, in
  // motion and after its stop. Just one spin may be counted.
  for (int second = 0; second < 5; ++second) {
    Tap(OnScreen(*Level().SoftWheel));
    RunSeconds(1.2);
  }
  const int prize = UnderPointer(*Level().SoftWheel).MoneyReward();
  EXPECT_EQ(counter.Text(), "0/1");
  EXPECT_EQ(Sent("GD_Wheel_LastSpin_Completed").size(), 1u);

  // With no ad ready the button must send no request. The flag is set back before the refusal, so
  // that it cannot be why the later drag asks for nothing.
  isRewardedAdReady = false;
  Tap(OnScreen(*Level().RewardedButton));
  isRewardedAdReady = true;
  Tap(OnScreen(*Level().NoThanksButton));
  Tap(OnScreen(*Level().NoThanksButton));
  DragOverMegaWheel();
  AwaitNextLevel();
  EXPECT_THAT(rewardedRequests, IsEmpty());
  EXPECT_THAT(Sent("UI_Button_SpinMega_NoThanks"), ElementsAre(Table{{"LevelIndex", 1}, {"LevelTag", "Va"}}));
  EXPECT_EQ(GameData::Score.Get(), prize);
}

TEST_F(WheelTest, NothingCountsWhileAnAdIsPendingAndAFailedOneEndsTheLevel) {
  Start("Va Ja");
  ReachMegaWheel();
  const int prize = Session().Score;
  DragOverMegaWheel();
  Tap(OnScreen(*Level().NoThanksButton));
  // A result for another placement must not start the spin. The 5.7 seconds that follow outlast a
  // whole spin, so a wrong start would show.
  SendRewardedResult("RewardedChest", true);
  RunSeconds(kSpinSeconds + 1);
  EXPECT_THAT(rewardedRequests, ElementsAre("WheelRewarded"));
  ASSERT_TRUE(WheelOfFortuneManager::Instance);

  SendRewardedResult("WheelRewarded", false);
  AwaitNextLevel();
  EXPECT_EQ(GameData::Score.Get(), prize);
  EXPECT_EQ(GameData::RewardedSpinCount.Get(), 0);
}

TEST_F(WheelTest, TheFirstThreeSpinsOfAGamesOwnMegaWheelAreForced) {
  Start("Va Fa Va Ja Va Ja Va Ja");
  // The mega wheel before Fa uses up no forced spin: the count stays 0, and the three before Ja
  // get the whole sequence.
  SpinMegaWheel();
  EXPECT_EQ(GameData::RewardedSpinCount.Get(), 0);
  analytics.clear();

  for (const TargetSlice forced : {TargetSlice::Item2, TargetSlice::BiggestMoney, TargetSlice::Item1}) {
    FinishLevel();
    RunSeconds(1.5);
    EXPECT_EQ(SpinMegaWheel(), forced);
  }
  EXPECT_EQ(StatusOf(1), ItemStatus::Selected);
  EXPECT_EQ(StatusOf(2), ItemStatus::Unlock);
  std::vector<int> reported;
  for (const Table& event : Sent("UI_Button_Rewarded_SpinMega")) {
    if (const Value* type = event.Find("ItemType")) reported.push_back(type->As<int>());
  }
  EXPECT_THAT(reported, ElementsAre(1, 0, 2));
}

TEST_F(WheelTest, AToolThatIsOwnedByThenPaysMoney) {
  Start("Va Ja");
  const Slice& slice = *Level().RewardedWheel->Slices()[Level().RewardedWheel->FindTargetSlice(TargetSlice::Item2)];
  const int money = slice.MoneyReward();
  EXPECT_TRUE(slice.IsItem());
  // The tool becomes owned after the wheel was built with it. The forced spin still stops there,
  // but pays the slice's money.
  GameManager::RewardedObjectManager().SetItemData(kToolGame, 2, ItemStatus::Unlock);

  EXPECT_EQ(SpinMegaWheel(), TargetSlice::Item2);
  // The free spin's prize is in the total too, so the score lies above the slice's money alone.
  EXPECT_GT(GameData::Score.Get(), money);
  EXPECT_EQ(StatusOf(2), ItemStatus::Unlock);
}

TEST_F(WheelTest, AGameThatPlaysOnlyItsFirstToolOffersThatOneAlone) {
  content.miniGames = MiniGames();
  Start("Va Sa");
  const RewardedWheel& wheel = *Level().RewardedWheel;
  EXPECT_TRUE(wheel.Slices()[wheel.FindTargetSlice(TargetSlice::Item1)]->IsItem());
  EXPECT_FALSE(wheel.Slices()[wheel.FindTargetSlice(TargetSlice::Item2)]->IsItem());

  // The forced order stays the same, so the wheel stops on Item2, which is a money slice in this
  // game.
  EXPECT_EQ(SpinMegaWheel(), TargetSlice::Item2);
  EXPECT_GT(GameData::Score.Get(), 0);
  EXPECT_EQ(GameManager::RewardedObjectManager().GetItemData(MiniGameTypes::PepperShoot, 2), ItemStatus::Lock);
}

/// The parameter is the entry of a shipped level that offers item 2.
class WheelToolTest : public WheelTest, public testing::WithParamInterface<std::string> {
 protected:
  static std::set<const Mesh*> ShownMeshes(const Node& root) {
    std::set<const Mesh*> meshes;
    for (const MeshRenderer* part : root.FindAllInTree<MeshRenderer>()) {
      if (part->IsLive()) meshes.insert(part->GetMesh().get());
    }
    return meshes;
  }
};

TEST_P(WheelToolTest, AToolWonOnTheWheelIsInPlayInTheLevelThatOffersIt) {
  content.miniGames = MiniGames();
  Start("Va " + GetParam());
  SpinMegaWheel();

  const MiniGameManager& game = *MiniGameSystemManager::CurrentMiniGameManager;
  EXPECT_FALSE(game.IsRewardedScreenActive);
  const auto isInPlay = [&](int tool) {
    Node& model = Scene::AddNode("Model");
    game.RewardedItems().at(tool).addModel(model);
    // Meshes are compared by address, and includes needs sorted ranges, which the sets are. A
    // model without meshes would count as in play.
    return std::ranges::includes(ShownMeshes(game.GetNode()), ShownMeshes(model));
  };
  EXPECT_TRUE(isInPlay(2));
  EXPECT_FALSE(isInPlay(0));
}

INSTANTIATE_TEST_SUITE_P(ShippedGames, WheelToolTest, testing::Values("1Cb", "1Jb"));

}  // namespace
}  // namespace zestivo::wheel_of_fortune
