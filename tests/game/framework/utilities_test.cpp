/*
 * Checks the small helpers that games share: random picks, number parsing, timed routines, tweens
 * and the finish line check. The random tests compare sets or tolerances instead of sequences. The
 * timed ones run frames and count callbacks, because each helper promises an exact number of them.
 */
#include "engine/core/errors.h"
#include "game/framework/utilities/coroutine_manager.h"
#include "game/framework/utilities/extensions.h"
#include "game/framework/utilities/finish_position_checker.h"
#include "game/framework/utilities/tween_wrapper.h"
#include "tests/support/engine_test.h"

namespace zestivo {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, RandomPicksFollowTheirWeightsAndSurviveAnEmptyList) {
  std::vector<int> list{0, 1, 3};
  std::array<int, 4> counts{};
  for (int i = 0; i < 2000; ++i) ++counts[Extensions::PickRandom(list, false, [](int weight) { return weight; })];
  EXPECT_EQ(counts[0], 0);
  // Each item is its own weight, so 3 comes up in 3 of 4 draws: 1500 of 2000. The deviation is
  // about 19, and the tolerance of 80 leaves some four of them.
  EXPECT_NEAR(counts[3], 1500, 80);

  list.clear();
  EXPECT_EQ(Extensions::PickRandom(list, true), 0);
  EXPECT_TRUE(WasLogged("There is no item in the list!"));
}

TEST_F(UtilitiesTest, DrawsWithoutRepetitionUseUpTheListBeforeRefilling) {
  const std::vector<int> source{1, 2, 3, 4};
  std::vector<int> rest;
  // What is left to draw is kept in rest between calls, and 4 is excluded. Three draws use up 1, 2
  // and 3, so the second round works only if the list refills.
  const auto draw = [&] { return Extensions::PickRandomNoRepeat(source, rest, {4}); };
  for (int round = 0; round < 2; ++round)
    EXPECT_THAT((std::vector{draw(), draw(), draw()}), UnorderedElementsAre(1, 2, 3));
  // Asking for more elements than there are returns each one once.
  EXPECT_THAT(Extensions::GetRandomElements(source, 8), UnorderedElementsAre(1, 2, 3, 4));
}

TEST_F(UtilitiesTest, NumbersAreParsedStrictly) {
  EXPECT_THAT(Extensions::ParseStringListValuesToInts({"1", "", "-20"}), ElementsAre(1, -20));
  EXPECT_THROW(Extensions::ParseStringListValuesToInts({"1x"}), FormatError);
}

TEST_F(UtilitiesTest, ALerpEndsOnOneUnlessItIsInterrupted) {
  // A sixteenth has an exact binary form, so a lerp of 0.25 seconds takes four frames and its
  // values can be compared without a tolerance.
  frameSeconds = 1.0 / 16;
  const auto run = [this](float seconds, size_t interruptAfter) {
    std::vector<float> calls;
    // The -1 marks the completion callback. An interruptAfter of 9 is never reached, since a full
    // run makes six calls at most.
    CoroutineManager::Instance().StartRoutine(
        CoroutineManager::LerpCoroutine([&](float value) { calls.push_back(value); }, [&] { calls.push_back(-1); },
                                        [&] { return calls.size() == interruptAfter; }, seconds));
    RunSeconds(1);
    return calls;
  };
  RunFrames();
  EXPECT_THAT(run(0, 9), ElementsAre(1, -1));
  EXPECT_THAT(run(0.25f, 9), ElementsAre(0, 0.25f, 0.5f, 0.75f, 1, -1));
  // Interrupted after two values, the lerp skips its final 1 but still reports completion.
  EXPECT_THAT(run(0.25f, 2), ElementsAre(0, 0.25f, -1));
}

TEST_F(UtilitiesTest, AWrappedTweenCompletesOnceHoweverOftenItIsCancelled) {
  int completions = 0;
  TweenWrapper wrapper = Tween::After(Scene::Root(), 1, [&] { ++completions; });
  wrapper.Cancel(true);
  wrapper.Cancel(true);
  // Outlasts the tween's one second, so a tween that survived its cancellation would add a second
  // completion.
  RunSeconds(2);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(wrapper.HasActiveTween());
}

TEST_F(UtilitiesTest, TheFinishIsReportedOnce) {
  Node& runner = Scene::AddNode("Runner");
  auto& checker = runner.Add<FinishPositionChecker>({.followTransform = runner, .finishValue = 5});
  int finishes = 0;
  checker.FinishEvent.Connect([&] { ++finishes; });
  checker.Init();
  RunSeconds(1);
  EXPECT_EQ(finishes, 0);

  // Only z lies beyond the finish value of 5. The second that follows spans many frames, yet the
  // event may come just once.
  runner.SetPosition({0, 0, 6});
  checker.StartCheck();
  RunSeconds(1);
  EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace zestivo
