/*
 * Exercises weak references and the signals built around receivers that may die. Counter derives
 * from Object, which lets a Ref or a listener notice its end, and its total shows which calls
 * arrived.
 */
#include "engine/core/signal.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/errors.h"

namespace zestivo {
namespace {

struct Counter : Object {
  void Add(int amount) { total += amount; }
  void Tick() { ++total; }
  int total = 0;
};

TEST(Ref, KnowsWhenItsTargetIsGoneEvenIfTheSlotIsReused) {
  auto first = std::make_unique<Counter>();
  const Ref<Counter> ref = *first;
  const Ref<Object> base = ref;
  EXPECT_TRUE(ref == first.get());
  first.reset();
  // A new object now exists, but the old references must not take it for their target.
  Counter second;
  EXPECT_FALSE(ref);
  EXPECT_FALSE(base);
  EXPECT_THROW(ref->Tick(), NullError);
}

TEST(Signal, ListenersAreEqualByFunctionAndReceiver) {
  Signal<int> signal;
  Counter a, b;
  signal.Connect(a, &Counter::Add);
  signal.Connect(&a, &Counter::Add);
  signal.Connect(Ref(b), &Counter::Add);
  signal.Connect(b, &Counter::Tick);
  // Equal listeners are kept twice and this removes one, so a still gets 10. The next line matches
  // nothing, which leaves b with 10 + 1.
  signal.Disconnect({&a, &Counter::Add});
  signal.Disconnect(a, &Counter::Tick);
  signal.Raise(10);
  EXPECT_EQ(a.total, 10);
  EXPECT_EQ(b.total, 11);
}

TEST(Signal, DeliversASnapshotAndAllowsRaisingAgain) {
  Signal<int> signal;
  std::string heard;
  Signal<int>::Listener second;
  signal.Connect([&](int depth) {
    heard += "a";
    if (depth > 0) return;
    signal.Disconnect(second);
    signal.Connect([&](int) { heard += "c"; });
    // The inner raise delivers to a and c, the outer one goes on with its own snapshot: b, though
    // disconnected, but not c.
    signal.Raise(1);
  });
  second = signal.Connect([&](int) { heard += "b"; });
  signal.Raise(0);
  EXPECT_EQ(heard, "aacb");
}

TEST(Signal, AListenerEndsWithItsReceiverEvenDuringDelivery) {
  Signal<> signal;
  auto doomed = std::make_unique<Counter>();
  signal.Connect([&] { doomed.reset(); });
  // The snapshot includes this listener, yet its receiver is gone by its turn and the call is
  // skipped.
  signal.Connect(*doomed, [] { FAIL(); });
  signal.Raise();
  EXPECT_EQ(signal.ListenerCount(), 1u);
}

}  // namespace
}  // namespace zestivo
