/*
 * Records the lifecycle hooks of components in a shared journal and checks their order through
 * activation, destruction, exceptions and suspension. Reparenting and coroutine routines are
 * tested on the same fixture. Hooks and routines both write to the journal, so it has to outlive
 * everything in the scene that can still run.
 */
#include "engine/core/time.h"
#include "tests/support/engine_test.h"

namespace zestivo {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

class Probe : public Component {
 public:
  explicit Probe(Journal& journal) : _journal(journal) {}
  bool throwsInUpdate = false;

 private:
  // The node's name goes in front, so that one journal can show how the hooks of several nodes
  // interleave.
  void Note(const char* hook) { _journal.push_back(GetNode().Name() + " " + hook); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnUpdate() override {
    // Thrown before the note is made, so a failed update leaves no entry.
    if (throwsInUpdate) throw std::runtime_error("broken");
    Note("update");
  }

  Journal& _journal;
};

struct SceneTest : EngineTest {
  // The scene is emptied here because probes write to the journal when they are destroyed, and the
  // journal is gone once this destructor has finished.
  ~SceneTest() override { Scene::Get().Clear(); }
  Journal journal;
};

TEST_F(SceneTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
  Node& a = Scene::AddNode("a", {.active = false});
  a.Add<Probe>(journal);
  const Ref<Probe> child = a.AddChild("b").Add<Probe>(journal);
  RunFrames();
  EXPECT_TRUE(journal.empty());

  a.SetActive(true);
  // Activating a node that is already active must not enable it twice; the list below has a single
  // "a enable".
  a.SetActive(true);
  // Destroyed before its first frame, the tree still starts and updates once, and references to it
  // hold until that frame ends.
  a.Destroy();
  EXPECT_TRUE(child);
  RunFrames();
  EXPECT_FALSE(child);
  EXPECT_THAT(journal, ElementsAre("a create", "a enable", "b create", "b enable", "a start", "b start", "a update",
                                   "b update", "a disable", "b disable", "a destroy", "b destroy"));
}

TEST_F(SceneTest, AThrowingHookDoesNotStopTheFrame) {
  Scene::AddNode("a").Add<Probe>(journal).throwsInUpdate = true;
  Scene::AddNode("b").Add<Probe>(journal);
  RunFrames();
  EXPECT_EQ(journal.back(), "b update");
  EXPECT_THAT(TakeExceptions(), ElementsAre(testing::HasSubstr("OnUpdate on a")));
}

TEST_F(SceneTest, SuspensionHoldsAllButExemptTrees) {
  Scene::AddNode("game").Add<Probe>(journal);
  Node& dialog = Scene::AddNode("dialog");
  // Set on the parent only; the button below it is exempt as part of the tree.
  dialog.RunWhileSuspended();
  dialog.AddChild("button").Add<Probe>(journal);
  journal.clear();
  {
    // Lasts until the closing brace. The game's probe has not started yet, and its start is put
    // off until the frame after that.
    const Suspension suspension;
    RunFrames();
    EXPECT_THAT(journal, ElementsAre("button start", "button update"));
    EXPECT_EQ(Time::Now(), 0);
  }
  RunFrames();
  EXPECT_THAT(journal, testing::Contains("game start"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlaceAndSurvivesZeroScale) {
  Node& parent = Scene::AddNode("parent", {.position = {1, 2, 3}, .euler = {20, 90, 0}, .scale = Vec3(2)});
  Node& node = Scene::AddNode("node", {.position = {5, 0, 0}, .euler = {-10, 30, 40}});
  node.SetParent(parent);
  // The parent doubles everything, so the node's own scale has to become 0.5 for its world scale
  // to stay 1. Angles are read back from 0 up to 360, which turns -10 into 350.
  EXPECT_THAT(node.Position(), IsNear(Vec3(5, 0, 0), 1e-4f));
  EXPECT_THAT(node.Euler(), IsNear(Vec3(350, 30, 40), 1e-2f));
  EXPECT_THAT(node.WorldScale(), IsNear(kOne, 1e-4f));

  node.SetParent(Scene::AddNode("flat", {.scale = kZero}));
  // Under a scale of zero no local position can give the old world place, so the node ends exactly
  // at the parent's origin, with no NaN from a division.
  EXPECT_THAT(node.Position(), IsNear(kZero, 0.0f));
  // Hanging a parent below its own child would close a loop.
  EXPECT_THROW(node.Parent()->SetParent(node), std::logic_error);
}

// The journal comes as a pointer, which is copied into the coroutine's frame and so remains usable
// after each wait.
Routine Inner(Journal* journal) {
  journal->push_back("inner");
  co_await Seconds(1);
}

Routine Outer(Journal* journal) {
  // The condition already holds at the start, so the routine goes straight on to the inner one.
  co_await Until([&] { return journal->empty(); });
  co_await Inner(journal);
  journal->push_back("game second");
  co_await RealSeconds(1);
  journal->push_back("real second");
}

TEST_F(SceneTest, RoutinesRunAtOnceAndWaitOnTheirOwnClock) {
  Scene::AddNode("owner").Add<Component>().StartRoutine(Outer(&journal));
  EXPECT_THAT(journal, ElementsAre("inner"));
  // At scale 0 the inner wait stands still however long the frames run. It ends in the one second
  // at scale 1, and the real-time wait then ends although the scale is 0 again.
  Time::SetScale(0);
  RunSeconds(2);
  EXPECT_EQ(journal.size(), 1u);
  Time::SetScale(1);
  RunSeconds(1);
  Time::SetScale(0);
  RunSeconds(1);
  EXPECT_THAT(journal, ElementsAre("inner", "game second", "real second"));
}

TEST_F(SceneTest, RoutinesEndWhenTheirNodeIsDeactivated) {
  Node& owner = Scene::AddNode("owner");
  const RoutineId id = owner.Add<Component>().StartRoutine(Outer(&journal));
  owner.SetActive(false);
  owner.SetActive(true);
  // Three seconds would cover both waits of one second, so a routine that had merely been held up
  // would have written more.
  RunSeconds(3);
  EXPECT_FALSE(Scene::IsRoutineRunning(id));
  EXPECT_THAT(journal, ElementsAre("inner"));
}

}  // namespace
}  // namespace zestivo
