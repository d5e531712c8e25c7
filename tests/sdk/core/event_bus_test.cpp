/*
 * Tests the event bus and the bridge that feeds it from the engine's frames: listener order,
 * failures, remembered events, readiness, coroutines and touches. Most tests let listeners append
 * letters to one trace, so a single string shows who ran, how often and in what order. The file
 * also replaces the global allocation functions to count allocations during a frame.
 */
#include "engine/core/time.h"
#include "engine/input/pointer_router.h"
#include "sdk/core/coroutine_runner.h"
#include "sdk/core/quorvel_runtime.h"
#include "sdk/core/timer.h"
#include "sdk/core/utilities/touch_tracking_utility.h"
#include "tests/sdk/core/core_test.h"

namespace {
// One counter per thread, so allocations made on other threads do not disturb a measurement.
thread_local size_t allocations = 0;
}

// Replaces operator new for the whole test program, not just this file. Memory comes from malloc,
// so the delete forms below have to use free. The standard array forms call these and are counted
// too; over-aligned allocations are not.
[[gnu::noinline]] void* operator new(size_t size) {
  ++allocations;
  return std::malloc(size);
}
[[gnu::noinline]] void* operator new(size_t size, const std::nothrow_t&) noexcept { return operator new(size); }
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace zestivo::sdk {
namespace {

using Bus = CoreTest;
using Bridge = CoreTest;
using testing::ElementsAre;
using testing::SizeIs;

TEST_F(Bus, RunsListenersInOrderAndOnlyThoseOfTheSendsKind) {
  const Callback twice = Note('a');
  QuorvelSDK::AddListener("E", twice);
  // Position 5 lies beyond a list of one, so z goes to the end. With the next two calls the order
  // becomes 0, a, z, a.
  QuorvelSDK::AddListener("E", Note('z'), {.position = 5});
  QuorvelSDK::AddListener("E", twice);
  QuorvelSDK::AddListener("E", Note('0'), {.position = 0});
  QuorvelSDK::AddListener("E", [&](const Value& data) { trace += data.ToText(); });
  QuorvelSDK::AddTextListener("E", [&](const std::string&) { trace += '!'; });

  QuorvelSDK::SendSDKEvent("E");
  QuorvelSDK::SendSDKEvent("E", "-");
  // Removes one registration, the last: 0aza becomes 0az, where removing the first would give 0za.
  // The trace holds no exclamation mark, so even a send of text passes the text listener by.
  QuorvelSDK::RemoveListener("E", twice);
  QuorvelSDK::SendSDKEvent("E");
  EXPECT_EQ(trace, "0aza-0az");
}

TEST_F(Bus, SurvivesFailuresInASendButNotInARemoval) {
  QuorvelSDK::AddListener("E", [] { throw std::runtime_error("broken"); });
  QuorvelSDK::AddListener("E", Note('a'));
  QuorvelSDK::AddListener("Filtered", Note('f'), {.filter = "F", .triggerOnce = true});

  QuorvelSDK::SendSDKEvent("E");
  QuorvelSDK::SendSDKEvent("Filtered");
  QuorvelSDK::SendSDKEvent("Filtered", {}, "F");
  QuorvelSDK::SendSDKEvent("Filtered", {}, "F");
  // The a is missing because a throwing listener ends its list for that send. The f appears once
  // because the unfiltered send does not match and triggerOnce rules out the second match.
  EXPECT_EQ(trace, "f");
  EXPECT_THAT(TakeExceptions(), SizeIs(2));
  EXPECT_THROW(QuorvelSDK::RemoveListener("Unknown", Note('a')), std::out_of_range);
}

TEST_F(Bus, RemembersWhatWasSentUntilItIsConsumed) {
  QuorvelSDK::DoIfOrWhenOccured("A", Note('w'));
  QuorvelSDK::SendSDKEvent("A");
  // A has already occurred, so n runs at once and is not kept, while w stays registered and runs
  // again at the next send.
  QuorvelSDK::DoIfOrWhenOccured("A", Note('n'));
  QuorvelSDK::SendSDKEvent("A");
  EXPECT_EQ(trace, "wnw");

  EXPECT_FALSE(QuorvelSDK::ConsumeIfEmitted("A", "B"));
  RunFrames();
  QuorvelSDK::SendSDKEvent("B");
  // Consuming needs both events; the earlier attempt without B left A in place. The events still
  // count as emitted for the rest of this frame and are gone after the next.
  EXPECT_TRUE(QuorvelSDK::ConsumeIfEmitted("A", "B"));
  EXPECT_TRUE(QuorvelSDK::IsEventEmitted("A", "B"));
  RunFrames();
  EXPECT_FALSE(QuorvelSDK::IsEventEmitted("A"));
}

TEST_F(Bridge, AnnouncesReadinessOnceAfterAllFourServices) {
  QuorvelSDK::AddListener(events::kSdkReady, Note('r'));
  for (const auto name : {events::kMediationInitialized, events::kRemoteConfigCompleted, events::kAppTrackerInitialized,
                          events::kAnalyticsInitialized}) {
    RunFrames(2);
    // The dot goes in before each send, so r after four dots means that the last service, and no
    // earlier one, brought readiness.
    trace += '.';
    QuorvelSDK::SendSDKEvent(name);
  }
  RunFrames(5);
  EXPECT_EQ(trace, "....r");
}

TEST_F(Bridge, AThrowingListenerCostsTheRestOfItsListForThatFrameOnly) {
  QuorvelSDK::AddListener(events::kLateUpdate, [first = true]() mutable {
    if (std::exchange(first, false)) throw std::runtime_error("broken");
  });
  QuorvelSDK::AddListener(events::kLateUpdate, Note('l'));
  QuorvelSDK::AddListener(events::kUpdate, Note('u'));
  const Suspension suspension;
  RunFrames(2);
  // Frame one gives u, then the throw skips l; frame two gives u and l.
  EXPECT_EQ(trace, "uul");
  EXPECT_THAT(TakeExceptions(), SizeIs(1));
}

TEST_F(Bridge, FrameEventsAllocateNothing) {
  Timer::Create().SetDuration(100);
  // Lets first-time allocations happen before the count is taken.
  RunFrames(3);
  const size_t before = allocations;
  // Proves that the replaced operator new is in use; otherwise two zeros would compare equal and
  // the test would show nothing.
  ASSERT_GT(before, 0);
  for (int frame = 0; frame < 10; ++frame) {
    Scene::Get().Update();
    Scene::Get().LateUpdate();
  }
  EXPECT_EQ(allocations, before);
}

TEST_F(Bridge, TasksWaitOnTheirOwnClocks) {
  ICoroutineRunner& runner = QuorvelSDK::CoroutineRunner();
  Http::AnswerWith([](const std::string&) { return HttpResponse{.status = 200, .body = "h"}; });
  // With game time stopped, g never comes due, while r arrives after one real second and lets c
  // follow.
  Time::SetScale(0);
  runner.DoAfterSeconds(1, Note('g'));
  runner.DoAfterSecondsRealtime(1, Note('r'));
  runner.DoAfterCondition([&] { return trace.ends_with('r'); }, Note('c'));
  runner.StopCoroutine(runner.DoAfterSecondsRealtime(1, Note('s')));
  runner.StartCoroutine(
      QuorvelRuntime::GetRequest("https://example.org", [&](const HttpResponse& r) { trace += r.body; }));
  RunSeconds(2);
  EXPECT_EQ(trace, "hrc");
}

TEST_F(Bridge, TracksOnlyTheNewestFinger) {
  std::vector<int> counts;
  TouchTrackingUtility::TouchDownTracked.Add([&](int count) { counts.push_back(count); });
  // Ups are stored as negative counts, so one list shows order and direction. Two presses give 1
  // and 2, but two releases give a single -1.
  TouchTrackingUtility::TouchUpTracked.Add([&](int count) { counts.push_back(-count); });
  for (const auto report : {&PointerRouter::Press, &PointerRouter::Release}) {
    for (const int finger : {0, 1}) {
      report(finger, {100, 100});
      RunFrames(2);
    }
  }
  EXPECT_THAT(counts, ElementsAre(1, 2, -1));
}

}  // namespace
}  // namespace zestivo::sdk
