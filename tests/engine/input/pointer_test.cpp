/*
 * Feeds presses, moves and releases to the pointer router and checks which events reach a handler,
 * and which node a hit test finds. Input is queued between frames and delivered when a frame runs.
 * The handler sits on the parent of the node with the collider, so a hit on the box has to travel
 * up the tree to be recorded. Take() empties the record, which lets a test look at one stretch of
 * input at a time.
 */
#include "engine/input/hit_test.h"
#include "engine/input/pointer_handler.h"
#include "engine/input/pointer_router.h"
#include "engine/physics/colliders.h"
#include "tests/support/engine_test.h"

namespace zestivo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Seen from the fixture's camera, the middle falls on the box at the origin and the corner misses
// it.
constexpr Vec2 kMiddle{540, 960};
constexpr Vec2 kCorner{10, 10};

class Recorder final : public Component, public PointerHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override { Note("down", event); }
  void OnPointerDrag(const PointerEvent& event) override { Note("drag", event); }
  void OnPointerUp(const PointerEvent& event) override { Note("up", event); }
  void OnPointerClick(const PointerEvent& event) override { Note("click", event); }
  void OnPointerEnter(const PointerEvent& event) override { Note("enter", event); }
  void OnPointerExit(const PointerEvent& event) override { Note("exit", event); }

  // Leaves an empty list behind, so the next call returns just what came after this one.
  std::vector<std::string> Take() { return std::exchange(_events, {}); }

  PointerEvent last;

 private:
  void Note(const char* name, const PointerEvent& event) {
    _events.push_back(name);
    last = event;
  }

  std::vector<std::string> _events;
};

/// Takes every touch that reaches it.
class Sheet final : public Component, public HitLayer {
 public:
  int HitOrder() const override { return order; }
  // The position is ignored, so the sheet is hit wherever the layers above it let a touch through.
  PointerHit HitAt(Vec2) const override { return {GetNode()}; }

  int order = 0;

 private:
  // Being in the live list is what makes the sheet take part in hit tests; it must leave when
  // disabled.
  void OnEnable() override { Live().Add(*this); }
  void OnDisable() override { Live().Remove(*this); }
};

class PointerTest : public EngineTest {
 protected:
  PointerTest() { box.Add<BoxCollider>(); }

  Camera& camera = Scene::AddNode("Camera", {.position = {0, 0, -10}}).Add<Camera>();
  Recorder& recorder = Scene::AddNode("Toy").Add<Recorder>();
  // Built from recorder, so it has to be declared after it.
  Node& box = recorder.GetNode().AddChild("Box");
};

TEST_F(PointerTest, ATapWithinOneFrameIsDeliveredWholeAndListedInTwoFrames) {
  PointerRouter::Press(0, kMiddle);
  PointerRouter::Release(0, kMiddle);
  RunFrames();
  EXPECT_THAT(recorder.Take(), ElementsAre("enter", "down", "up", "click", "exit"));
  // The hit names the node with the collider, not the parent that handles the event.
  EXPECT_EQ(recorder.last.pressHit.node.Get(), &box);
  EXPECT_EQ(recorder.last.pressHit.camera.Get(), &camera);
  // The touch list shows one phase per frame, so a tap that began and ended at once stays listed
  // for a second frame.
  EXPECT_EQ(Touches::All().at(0).phase, TouchPhase::Began);
  RunFrames();
  EXPECT_EQ(Touches::All().at(0).phase, TouchPhase::Ended);
  EXPECT_NE(PointerRouter::LastEventOf(0), nullptr);
  RunFrames();
  EXPECT_EQ(Touches::Count(), 0);
  EXPECT_EQ(PointerRouter::LastEventOf(0), nullptr);
}

TEST_F(PointerTest, MovesOfOneFrameMakeOneDragAndStillnessNone) {
  PointerRouter::Press(0, kMiddle);
  RunFrames(2);
  recorder.Take();
  // The three moves merge into one drag with the full delta of 5. The second frame and the move to
  // the same place add none.
  for (const float x : {1, 2, 5}) PointerRouter::Move(0, kMiddle + Vec2(x, 0));
  RunFrames(2);
  PointerRouter::Move(0, kMiddle + Vec2(5, 0));
  RunFrames();
  EXPECT_THAT(recorder.Take(), ElementsAre("drag"));
  EXPECT_EQ(recorder.last.delta, Vec2(5, 0));
  EXPECT_EQ(recorder.last.pressPosition, kMiddle);

  // The pointer has left the box by the time it is released, so there is no click.
  PointerRouter::Release(0, kCorner);
  RunFrames();
  EXPECT_THAT(recorder.Take(), ElementsAre("exit", "drag", "up"));
}

TEST_F(PointerTest, ThePressedObjectGetsItsReleaseWhateverHappens) {
  std::optional<Suspension> suspension;
  Ref<Node> cover;
  const std::function<void()> upsets[] = {
      [&] { recorder.GetNode().SetActive(false); }, [&] { recorder.SetEnabled(false); }, [&] { suspension.emplace(); },
      [&] { engine.SetFocused(false); }, [&] { cover = Scene::AddNode("Cover").Add<Sheet>().GetNode(); }};
  for (const auto& upset : upsets) {
    PointerRouter::Press(0, kMiddle);
    RunFrames();
    recorder.Take();
    upset();
    PointerRouter::Release(0, kMiddle);
    RunFrames();
    // The press is closed with an up but does not count as a click.
    EXPECT_THAT(recorder.Take(), ElementsAre("up", "exit"));
    recorder.GetNode().SetActive(true);
    recorder.SetEnabled(true);
    suspension.reset();
  }
}

TEST_F(PointerTest, SuspendedNodesGetNoNewTouchesAndDestroyedOnesNothing) {
  {
    const Suspension suspension;
    PointerRouter::Press(0, kMiddle);
    RunFrames();
  }
  // The press was dropped, not postponed, so this release belongs to nothing.
  PointerRouter::Release(0, kMiddle);
  RunFrames();
  EXPECT_THAT(recorder.Take(), IsEmpty());

  PointerRouter::Press(0, kMiddle);
  // The press is still waiting when its target goes. The recorder is not read after this; running
  // on without a failure is the check.
  recorder.GetNode().Destroy();
  RunFrames();
  PointerRouter::Release(0, kCorner);
  RunFrames();
}

TEST_F(PointerTest, TheHighestLayerOrCameraThatSeesSomethingIsHit) {
  // The scenery stands nearer to the camera than the box but has no handler, and the box is hit
  // all the same.
  Scene::AddNode("Scenery", {.position = {0, 0, -3}}).Add<BoxCollider>();
  auto& sheet = Scene::AddNode("Sheet").Add<Sheet>();
  EXPECT_EQ(HitTest(kMiddle).node.Get(), &sheet.GetNode());
  // Now below the camera, the sheet gets what the camera finds nothing under, such as the corner.
  sheet.order = -1;
  EXPECT_EQ(HitTest(kMiddle).node.Get(), &box);
  EXPECT_EQ(HitTest(kCorner).node.Get(), &sheet.GetNode());

  // The first camera does not pick this layer, so the touch falls to the sheet until a camera for
  // it is added.
  box.SetLayer(kUiLayer);
  EXPECT_EQ(HitTest(kMiddle).node.Get(), &sheet.GetNode());
  auto& overlay = camera.GetNode().Add<Camera>({.layers = MaskOf(kUiLayer), .order = 3});
  EXPECT_EQ(HitTest(kMiddle).camera.Get(), &overlay);
}

TEST_F(PointerTest, ASecondFingerCountsOnlyWithMultiTouch) {
  for (const bool multiTouch : {true, false}) {
    Touches::SetMultiTouchEnabled(multiTouch);
    PointerRouter::Press(0, kCorner);
    PointerRouter::Press(1, kMiddle);
    RunFrames();
    EXPECT_EQ(Touches::Count(), multiTouch ? 2 : 1);
    // Clears both fingers, so the next round starts with none down.
    PointerRouter::CancelAll();
    RunFrames(2);
    EXPECT_EQ(recorder.Take().empty(), !multiTouch);
  }
}

}  // namespace
}  // namespace zestivo
