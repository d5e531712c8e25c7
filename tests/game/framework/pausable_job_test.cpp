#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "game/framework/hosting/warm_up_queue.h"

namespace zestivo {
namespace {

// What must be drawn, such as a picture that a warm-up takes, runs on the thread that waits for the job, and a
// failure there reaches the job as if it had been its own.
TEST(PausableJobTest, HandsDrawingToTheWaitingThreadAndPassesItsFailureBack) {
  const std::thread::id caller = std::this_thread::get_id();
  std::thread::id drewOn, workedOn;
  bool failureReachedTheJob = false;
  PausableJob job([&] {
    workedOn = std::this_thread::get_id();
    art::OnDrawingThread([&] { drewOn = std::this_thread::get_id(); });
    try {
      art::OnDrawingThread([] { throw std::runtime_error("no device"); });
    } catch (const std::runtime_error&) {
      failureReachedTheJob = true;
    }
  });

  EXPECT_TRUE(job.RunFor(1000));
  EXPECT_NE(workedOn, caller);
  EXPECT_EQ(drewOn, caller);
  EXPECT_TRUE(failureReachedTheJob);
}

}  // namespace
}  // namespace zestivo
