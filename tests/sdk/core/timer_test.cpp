/*
 * Measures on the simulated clock how long a timer takes when it is restarted, sent to the
 * background, paused, extended or retried. The fixture prepares a 3-second timer without starting
 * it, and SecondsUntilDone runs frames until it is done and returns the time used.
 */
#include "sdk/core/timer.h"

#include "tests/sdk/core/core_test.h"

namespace zestivo::sdk {
namespace {

class TimerTest : public CoreTest {
 protected:
  TimerTest() {
    // An eighth of a second is exact in binary, so the tests can compare sums of frames with
    // EXPECT_EQ.
    frameSeconds = 0.125;
    timer.SetDuration(3).SetOnComplete(Note('x'));
    RunSeconds(10);
  }

  double SecondsUntilDone() {
    // The 100-second limit keeps a timer that never finishes from hanging the test.
    const double start = clock.Seconds();
    while (!timer.IsDone() && clock.Seconds() < start + 100) RunFrames();
    return clock.Seconds() - start;
  }

  Timer timer;
};

TEST_F(TimerTest, LeavesOutBackgroundTimeOnceHoweverOftenItWasStarted) {
  timer.Start().Start().AlterDuration(3).Restart();
  RunSeconds(1);
  QuorvelSDK::SendSDKEvent(events::kBackground);
  RunSeconds(4);
  clock.Advance(60);
  QuorvelSDK::SendSDKEvent(events::kForeground);
  EXPECT_EQ(SecondsUntilDone(), 2);
  RunSeconds(10);
  EXPECT_EQ(trace, "x");
}

TEST_F(TimerTest, StartedInTheBackgroundItLeavesOutOnlyWhatPassedSince) {
  QuorvelSDK::SendSDKEvent(events::kBackground);
  clock.Advance(5);
  timer.Start();
  clock.Advance(2);
  QuorvelSDK::SendSDKEvent(events::kForeground);
  EXPECT_EQ(SecondsUntilDone(), 3);
}

TEST_F(TimerTest, PausesAndRunsOnWhenExtended) {
  timer.Start();
  RunSeconds(1.5);
  timer.PauseTimer();
  RunSeconds(5);
  timer.ResumeTimer();
  EXPECT_EQ(SecondsUntilDone(), 1.5);
  // Shorter than the 3 seconds already run, so it stays done. Altered to 10, it has 10 - 3 = 7
  // left.
  EXPECT_TRUE(timer.AlterDuration(2).IsDone());
  timer.AlterDuration(10);
  EXPECT_EQ(SecondsUntilDone(), 7);
  EXPECT_EQ(trace, "xx");
}

TEST_F(TimerTest, RetriesGoRoundTheIntervalsFromTheSecond) {
  std::vector<float> durations;
  timer.SetRetryDurationsOnFail({1, 2, 4}).SetOnComplete([&] {
    durations.push_back(timer.Duration());
    return durations.size() == 5;
  });
  timer.Start();
  // 3 + 2 + 4 + 1 + 2 = 12: returning false starts the next interval, and the list wraps round.
  EXPECT_EQ(SecondsUntilDone(), 12);
  EXPECT_THAT(durations, testing::ElementsAre(3, 2, 4, 1, 2));
}

}  // namespace
}  // namespace zestivo::sdk
