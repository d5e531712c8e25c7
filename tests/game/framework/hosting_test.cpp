/*
 * Plays whole levels through the hosting code with test games and offers and checks what it
 * starts, reports, keeps and removes. The usual path is to set the content and the order, call
 * Boot, finish levels and compare signals, scene and art cache with what is expected. Content, and
 * listeners for what the first level raises, have to be in place before Boot, which already starts
 * that level. Games and offers are watched through Ref, which turns false once its object is
 * destroyed.
 */
#include <thread>

#include "engine/animation/tween.h"
#include "engine/render/mesh_renderer.h"
#include "game/art/shapes/solids.h"
#include "game/framework/hosting/ad_unit_texture_manager.h"
#include "game/framework/hosting/manipulator.h"
#include "game/framework/hosting/micro_game_system_manager.h"
#include "game/ui/rewards/keys/rewarded_keys_manager.h"
#include "game/ui/rewards/tools/rewarded_object_manager.h"
#include "sdk/core/quorvel_sdk.h"
#include "tests/support/game/framework_test.h"

namespace zestivo {
namespace {

using Host = MiniGameSystemManager;
using testing::ElementsAre;

constexpr Sky kNight{.top = kBlack};

class HostingTest : public FrameworkTest {
 protected:
  // Takes signals with any arguments, since the listener ignores them. The connection is tied to
  // the scene root.
  template <class... Args>
  void Trace(Signal<Args...>& signal, const char* name) {
    signal.Connect(Scene::Root(), [this, name] { trace.push_back(name); });
  }

  static TestOffer& Offer() {
    // Needs a current offer; a manager of another type makes the cast throw.
    return dynamic_cast<TestOffer&>(*GameManager::MicroGameSystemManager().CurrentMicroGameManager);
  }

  std::vector<std::string> trace;
};

TEST_F(HostingTest, AFinishCountsOnceAndIsReportedHalfASecondLater) {
  Boot();
  std::vector<Value> results;
  LevelManager::LevelSessionCompleted.Connect(Scene::Root(), [&](const Value& result) { results.push_back(result); });
  const Ref game = Game();
  // The first finish decides: the win and the score after it are ignored, although the game still
  // counts as playing for half a second.
  game->FinishMiniGame(false);
  game->FinishMiniGame(true);
  game->GainScore(10, FeedbackType::None);
  EXPECT_TRUE(sdk::QuorvelSDK::IsEventEmitted(sdk::events::kLevelEnded));

  // The checks at 0.45 and 0.55 seconds lie on either side of the half second.
  RunSeconds(0.45);
  EXPECT_TRUE(game->IsPlaying);
  RunSeconds(0.1);
  EXPECT_FALSE(game);
  EXPECT_THAT(results, ElementsAre(Value(List{false, false})));
  EXPECT_EQ(Session().Score, 0);
  EXPECT_EQ(UIManager::ActivePopupType(), PopupTypes::LevelEndPopup);
}

TEST_F(HostingTest, SomeCameraShowsAPictureInEveryFrame) {
  Boot();
  Game().FinishMiniGame(true);
  // The predicate does the checking: at each call it counts the cameras that draw the sky, through
  // the whole change from the first level to the second.
  RunUntil([] {
    int backdrops = 0;
    Camera::Live().ForEach([&](Camera& camera) { backdrops += camera.Lens.backdrop == Backdrop::Sky; });
    EXPECT_EQ(backdrops, 1);
    return Session().CurrentLevelIndex == 1;
  });
}

TEST_F(HostingTest, NoDelayedCallOfAGameOutlivesItsRestart) {
  Boot();
  Tween::After(0.1f, [this] { trace.push_back("ownerless"); });
  Tween::After(Game(), 0, [this] { trace.push_back("owned"); });
  // The restart follows in the same frame, so not even the call with a delay of 0 has had its
  // turn.
  Game().RestartMiniGame();
  RunSeconds(1);
  EXPECT_THAT(trace, testing::IsEmpty());
}

TEST_F(HostingTest, AGameWithItsOwnRestartStaysAndHidesTheButton) {
  content.miniGames[0] = TestGame::Template(MiniGameTypes::SliceThePepper, {.hasOwnRestartSystem = true});
  Trace(Host::MiniGameStartedWithHideRestartOption, "hide");
  Trace(LevelManager::LevelRestarted, "restart");
  Trace(Host::MiniGameFinishedWithHideRestartOption, "show");
  Boot();
  const Ref game = Game();
  game->RestartMiniGame();
  RunFrames();
  // Still the same object: the restart was announced, but the host did not replace the game.
  EXPECT_EQ(game.Get(), &Game());
  FinishLevel();
  EXPECT_THAT(trace, ElementsAre("hide", "restart", "show"));
}

TEST_F(HostingTest, TheFirstTemplateOfAKindIsPlayedAndEachGameWarmsUpOnceBeforeItsLevel) {
  content.miniGames.push_back(TestGame::Template(MiniGameTypes::SliceThePepper, {.isMultitouchOn = true}));
  for (size_t i = 0; i < content.miniGames.size(); ++i) {
    // Index 3 is the template added above. It has the same kind as the first and must be neither
    // warmed up nor played.
    content.miniGames[i].warmUp = [this, name = i == 3 ? "the second" : content.miniGames[i].name] {
      trace.push_back(name);
    };
  }
  Trace(LevelManager::LevelSessionStarted, "start");
  BuildScene();
  RunFrames(3);
  EXPECT_THAT(trace, testing::IsEmpty());

  // Fa, then Hb and Fc: the first level's game warms up whole as it loads, and the game of each later level while the
  // level before it plays; a game whose art is still held does not warm up again.
  CompleteRemoteConfig();
  RunFrames(5);
  EXPECT_THAT(trace, ElementsAre("SliceThePepper", "start", "PullThePinPeppers"));
  // Multitouch would be on if the second template had been picked.
  EXPECT_FALSE(Host::IsMultiTouchOn);
  FinishLevel();
  FinishLevel();
  FinishLevel();
  EXPECT_THAT(trace, ElementsAre("SliceThePepper", "start", "PullThePinPeppers", "start", "start", "start"));
}

/// A ball of its own for each kind, made by the game's build and by its warm-up.
MeshPtr BallOf(MiniGameTypes type) {
  // The type is also the cache key, which sets the balls of different kinds apart although one
  // lambda makes them.
  return art::CachedMesh([type] { return art::Ball(1, 8 + static_cast<int>(type)); }, type);
}

TEST_F(HostingTest, AGamesArtIsLetGoWhenNeitherThisLevelNorTheNextIsOfItAndMadeAgainBeforeItComesBack) {
  SetOrder("Fa Hb Jc");
  for (MiniGameTemplate& game : content.miniGames) {
    // Wraps the template's own build, captured by value, so that the game is still made after its
    // ball.
    game.build = [build = game.build, type = game.type](Node& root) -> MiniGameManager& {
      root.AddChild("Ball").Add<MeshRenderer>({.mesh = BallOf(type)});
      return build(root);
    };
    game.warmUp = [type = game.type] { BallOf(type); };
  }
  const auto held = [](MiniGameTypes type) { return art::CountHeldBy(Host::OwnerOf(type)); };
  constexpr MiniGameTypes kF = MiniGameTypes::SliceThePepper, kH = MiniGameTypes::PullThePinPeppers,
                          kJ = MiniGameTypes::CollectPeppers;
  Boot();
  RunFrames(5);
  // Held weakly, so that the test does not keep the mesh alive. The vertex count is taken now, to
  // compare with the ball that is made later.
  const std::weak_ptr<const Mesh> ball = Game().GetNode().FindDescendant("Ball")->Get<MeshRenderer>().GetMesh();
  const size_t vertices = ball.lock()->Data().vertices.size();
  // Fa plays and Hb is next, so the art of F and H is held and that of J is not.
  EXPECT_EQ(held(kF), 1);
  EXPECT_EQ(held(kH), 1);
  EXPECT_EQ(held(kJ), 0);

  FinishLevel();
  RunFrames(5);
  // Now Hb plays and Jc is next: the art of F is let go and that of J is made.
  EXPECT_TRUE(ball.expired());
  EXPECT_EQ(held(kF), 0);
  EXPECT_EQ(held(kJ), 1);

  FinishLevel();
  RunFrames(5);
  // The order starts over after Jc, so Fa is next again and its art is back before it plays.
  EXPECT_EQ(held(kH), 0);
  ASSERT_EQ(held(kF), 1);
  EXPECT_EQ(BallOf(kF)->Data().vertices.size(), vertices);
}

TEST_F(HostingTest, AWarmUpIsSpreadOverFramesAndEndsBeforeItsGameStarts) {
  // Forty sleeps of at least 2 milliseconds add up to 80 or more, enough to catch the warm-up
  // unfinished after six frames.
  constexpr int kThings = 40;
  content.miniGames[1].warmUp = [] {
    for (int i = 0; i < kThings; ++i) {
      // Keyed by i, so that the calls make forty entries and not one.
      art::Cached(
          [i] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return i;
          },
          i);
    }
  };
  const art::Owner owner = Host::OwnerOf(content.miniGames[1].type);
  Boot();
  RunFrames(6);
  EXPECT_GT(art::CountHeldBy(owner), 0);
  EXPECT_LT(art::CountHeldBy(owner), kThings);

  FinishLevel();
  EXPECT_EQ(Session().MiniGameType, content.miniGames[1].type);
  // The change of level completes what was left, so the game starts with its art whole.
  EXPECT_EQ(art::CountHeldBy(owner), kThings);
}

TEST_F(HostingTest, AWarmUpDrawsOnTheThreadThatDrawsAndUnderItsOwnOwner) {
  std::vector<std::pair<std::thread::id, art::Owner>> seen;
  content.miniGames[1].warmUp = [&seen] {
    // Notes the thread and the owner in force while the drawing runs. The thread has to be the
    // test's own, as that is the one that draws.
    art::OnDrawingThread([&seen] { seen.emplace_back(std::this_thread::get_id(), art::CurrentOwner()); });
    art::OnDrawingThread([] { throw std::runtime_error("The driver said no"); });
  };
  Boot();
  FinishLevel();
  ASSERT_EQ(Session().MiniGameType, content.miniGames[1].type);
  EXPECT_THAT(seen, ElementsAre(std::pair(std::this_thread::get_id(), Host::OwnerOf(content.miniGames[1].type))));
  // What failed there fails the warm-up, which the game survives.
  EXPECT_THAT(TakeExceptions(), ElementsAre(testing::HasSubstr("The driver said no")));
}

TEST_F(HostingTest, AGamesLightLastsForItsLevelAndOnlyAManipulatorShowsFog) {
  content.miniGames[0].lighting = {.customSkyBox = kNight,
                                   .customSun = CustomSun{.light = {.intensity = 2}},
                                   .customShadowDistance = 7,
                                   .fog = {.enabled = true}};
  const Environment& scene = Environment::Active();
  Boot();
  EXPECT_EQ(scene.sky, kNight);
  EXPECT_EQ(scene.sun->Light.intensity, 2);
  // The settings ask for fog, but in normal play it stays off; under the Manipulator below it
  // shows.
  EXPECT_FALSE(scene.fog.enabled);

  FinishLevel();
  // The second game sets no light of its own here, so the defaults return.
  EXPECT_EQ(scene.sky, Sky{});
  EXPECT_FALSE(scene.sun);
  EXPECT_EQ(scene.shadowDistance, Environment{}.shadowDistance);

  Node& bench = Scene::AddNode("Bench");
  auto& game = dynamic_cast<TestGame&>(content.miniGames[0].Instantiate(bench));
  // Hosts the game on its own, outside the order of levels, and starts it as soon as it is added.
  bench.Add<Manipulator>({.manager = game, .miniGameLevelIndex = 2});
  EXPECT_TRUE(game.IsPlaying);
  EXPECT_TRUE(scene.fog.enabled);
}

TEST_F(HostingTest, TheChestRoomBorrowsTheLightAndTheOverlays) {
  struct Room final : ILightAndShadowSettingsOverridable {
    const LightAndShadowSettings& Lighting() const override { return settings; }
    LightAndShadowSettings settings{.customSkyBox = kNight};
  };
  remote.Set("GameDescriptions", true);
  Boot();
  RunFrames();
  const std::vector<OverlayTypes> before = UIManager::ActiveOverlayTypes();
  // Without an overlay to begin with, the checks for hiding and restoring would prove nothing.
  ASSERT_THAT(before, testing::Contains(OverlayTypes::TutorialHandOverlayUI));

  // The Room is a temporary that is gone after this statement, so its light has to be taken over
  // while the signal is raised.
  RewardedKeysManager::ChestMiniGameOpening.Raise(Room());
  EXPECT_THAT(UIManager::ActiveOverlayTypes(), testing::IsEmpty());
  EXPECT_EQ(Environment::Active().sky, kNight);

  RewardedKeysManager::RewardedGameClosed.Raise();
  EXPECT_THAT(UIManager::ActiveOverlayTypes(), testing::UnorderedElementsAreArray(before));
  EXPECT_EQ(Environment::Active().sky, Sky{});
}

TEST_F(HostingTest, BillboardsGetTheirPosters) {
  Boot();
  Node& billboard = Game().GetNode().AddChild("Billboard", {.active = false});
  billboard.Add<AdUnit>({.ratio = AdUnitRatio::Portrait});
  const auto& renderer = billboard.Add<MeshRenderer>();
  // Raised by hand, because the billboard was added after the boot. It is inactive and gets its
  // texture all the same.
  Host::OnAfterMiniGameActivated.Raise();
  EXPECT_TRUE(renderer.Materials[0].texture);
}

TEST_F(HostingTest, AnOfferHoldsPlayBackUntilItsAdUnlocksTheTool) {
  // The 1 before the name puts an offer in front of level Jb.
  SetOrder("1Jb");
  Trace(LevelManager::FrontMicroGameStarted, "open");
  Trace(LevelManager::FrontMicroGameFinished, "closed");
  Boot();
  EXPECT_FALSE(Game().IsPlaying);
  EXPECT_TRUE(Game().IsRewardedScreenActive);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(Offer().MicroGameCamera().GetNode().Position(), Game().MiniGameCamera().GetNode().Position());

  // With no ad ready the press does nothing: no request goes out, as the single one recorded below
  // shows, and the buttons stay active.
  isRewardedAdReady = false;
  Offer().OnRewardedPressed();
  EXPECT_TRUE(Offer().AreButtonsActive);
  isRewardedAdReady = true;
  Offer().OnRewardedPressed();
  EXPECT_FALSE(Offer().AreButtonsActive);
  EXPECT_THAT(rewardedRequests, ElementsAre("CollectPeppersSashimi"));

  // An ad that fails gives the buttons back, and a reward under another name changes nothing.
  SendRewardedResult("CollectPeppersSashimi", false);
  SendRewardedResult("RewardedChest", true);
  EXPECT_TRUE(Offer().AreButtonsActive);
  EXPECT_FALSE(Game().IsPlaying);

  SendRewardedResult("CollectPeppersSashimi", true);
  EXPECT_TRUE(Game().IsPlaying && Game().IsRewardedSuccess);
  EXPECT_EQ(Time::Scale(), 1);
  // The 1 here goes with Jb; the next test asks for 2 after Jc, though both orders open with 1.
  EXPECT_EQ(GameManager::RewardedObjectManager().GetItemData(MiniGameTypes::CollectPeppers, 1), ItemStatus::Unlock);

  // With the tool owned there is no offer, and its end is not announced either.
  FinishLevel();
  EXPECT_TRUE(Game().IsPlaying);
  EXPECT_THAT(trace, ElementsAre("open", "closed"));
}

TEST_F(HostingTest, ADeclinedOfferLeavesTheToolLockedAndIsDestroyed) {
  SetOrder("1Jc");
  Boot();
  const Ref offer = Offer();
  offer->OnNoThanksClicked();
  // A reward that arrives after the refusal must not unlock anything.
  SendRewardedResult("CollectPeppersSashimi", true);
  RunFrames();
  EXPECT_FALSE(offer);
  EXPECT_TRUE(Game().IsPlaying);
  EXPECT_FALSE(GameManager::RewardedObjectManager().IsOwned(MiniGameTypes::CollectPeppers, 2));
}

// No number, no item, no tools, a kind without a recipe, and no kind at all.
TEST_F(HostingTest, WithoutSomethingToOfferPlayStartsAtOnce) {
  SetOrder("Jb 1Ja 1Fb 2Jb 77Jb");
  Boot();
  // One pass for each entry of the order. The assertion stops the test before it finishes a game
  // that never began to play.
  for (int level = 0; level < 5; ++level) {
    ASSERT_TRUE(Game().IsPlaying) << level;
    FinishLevel();
  }
}

}  // namespace
}  // namespace zestivo
