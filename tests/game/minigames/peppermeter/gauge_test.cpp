/*
 * Feeds a hand-built level by calling OnEaten directly and watches the gauge, the eater's
 * animation, the icon and the two signals that end a level. An eat changes the fill at once, and a
 * short tween then carries it to its resting value. The tests therefore look once right after the
 * call and again after letting time run. Round rates and a starting fill of 0.2 keep the expected
 * numbers easy to work out.
 */
#include "engine/ui/canvas.h"
#include "game/minigames/peppermeter/peppermeter_level_manager.h"
#include "tests/support/game/framework_test.h"

namespace zestivo::peppermeter {
namespace {

using enum ConsumableType;

/// A level with the rates of the examples and one pepper, beside a test game.
class GaugeTest : public FrameworkTest {
 protected:
  GaugeTest() {
    Boot();
    Node& canvas = AddCanvas(Scene::Root(), "Canvas");
    gauge = AddImage(canvas, "Gauge", {.anchor = Anchor::kFill}, {.fill = Fill::Upwards, .fillAmount = 0.2f});
    icon = AddImage(canvas, "Icon", {.rotation = 10}).GetNode();
    Camera& camera = Scene::AddNode("Camera", {.position = {0, 10, -10}}).Add<Camera>();
    Node& eater = Scene::AddNode("Eater");
    auto& animator = eater.Add<Animator>();
    animator.AddState("Idle");
    for (std::string_view cue : {"Eat", "Angry", "Finish"}) {
      // State and trigger share the cue's name, so the names gathered in acted tell which cues the
      // eater was given, in order.
      animator.AddState(std::string(cue));
      animator.AnyState().OnTrigger(std::string(cue), std::string(cue));
    }
    animator.StateEntered.Connect(eater, [this](const std::string& state) { acted.push_back(state); });
    auto& input = Scene::AddNode("Input").Add<PeppermeterInputManager>();
    pepper = Scene::AddNode("Pepper").Add<PeppermeterEatableObject>({.inputManager = input});
    level = Scene::AddNode("Level").Add<PeppermeterLevelManager>(
        {.eatables = {pepper},
         .plane = Scene::AddNode("Plane"),
         .hotPepperFillRate = 0.2f,
         .pepperFillRate = 0.3f,
         .poopDecreaseRate = 0.5f,
         .eater = eater.Add<PeppermeterEaterBehaviour>({.target = eater, .animator = animator})});
    level->Initialize(camera, *gauge, *icon);
    level->OnFinished.Connect(Scene::Root(), [this] { ++finishes; });
    level->OnOutOfPeppers.Connect(Scene::Root(), [this] { ++outOfPeppers; });
    RunFrames();
  }

  Ref<Image> gauge;
  Ref<Node> icon;
  Ref<PeppermeterEatableObject> pepper;
  Ref<PeppermeterLevelManager> level;
  std::vector<std::string> acted;
  int finishes = 0;
  int outOfPeppers = 0;
};

TEST_F(GaugeTest, AnEatSetsTheGaugeAtOnceAndThenEasesItAboveTheFloor) {
  struct Case {
    float fill;
    ConsumableType type;
    float atOnce, settled;
    const char* acted;
  };
  const Case cases[] = {{0.5f, NormalPepper, 0.8f, 0.84f, "Eat"},
                        {0.3f, Poop, 0, 0.2f, "Angry"},
                        {0.2f, Poop, 0, 0.2f, "Angry"},
                        {0.9f, HotPepper, 1, 1, "Eat"}};
  for (const Case& c : cases) {
    gauge->SetFillAmount(c.fill);
    acted.clear();
    level->OnEaten(c.type);
    EXPECT_FLOAT_EQ(gauge->FillAmount(), c.atOnce) << c.fill;
    RunSeconds(0.12);
    EXPECT_NEAR(gauge->FillAmount(), c.settled, 1e-5f) << c.fill;
    // Looks at the first cue, because the eat that fills the gauge is followed by Finish.
    EXPECT_EQ(acted.front(), c.acted);
  }
  // Only the hot pepper at 0.9 filled it.
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(acted.back(), "Finish");
  EXPECT_TRUE(level->IsGameFinished());
}

TEST_F(GaugeTest, ASecondEatWithinTheTweenStartsFromWhereTheFirstHadGot) {
  gauge->SetFillAmount(0.5f);
  level->OnEaten(NormalPepper);
  RunSeconds(0.03);
  const float halfway = gauge->FillAmount();
  EXPECT_GT(halfway, 0.8f);
  EXPECT_LT(halfway, 0.84f);
  level->OnEaten(NormalPepper);
  // More than 0.8 plus 0.3 is over the top, so the gauge is full at once.
  EXPECT_FLOAT_EQ(gauge->FillAmount(), 1);
  RunSeconds(0.12);
  // The first tween must not go on and pull the full gauge back to its own goal of 0.84.
  EXPECT_FLOAT_EQ(gauge->FillAmount(), 1);
  EXPECT_EQ(finishes, 1);
}

TEST_F(GaugeTest, TheLevelGivesUpOnlyWhenNoPepperIsLeftNorOnItsWay) {
  gauge->SetFillAmount(0.3f);
  level->OnEaten(Poop);
  RunSeconds(0.2);
  // The gauge is at its floor, but a pepper is still active, so the level goes on.
  EXPECT_EQ(outOfPeppers, 0);

  // The last pepper is eaten short of full.
  pepper->GetNode().SetActive(false);
  // From the floor of 0.2 this reaches 0.5 and settles at 0.6, well short of full.
  level->OnEaten(NormalPepper);
  RunSeconds(0.2);
  EXPECT_EQ(outOfPeppers, 1);
  EXPECT_EQ(finishes, 0);
}

TEST_F(GaugeTest, TheTiltedIconShakesAndSwellsAndComesBackToRest) {
  level->OnEaten(NormalPepper);
  RunSeconds(0.1);
  EXPECT_GT(icon->LocalEuler().z, 12);
  EXPECT_GT(icon->LocalScale().x, 1.1f);
  level->OnEaten(HotPepper);  // while it shakes: ignored
  RunSeconds(0.3);
  EXPECT_LT(icon->LocalEuler().z, 10);
  RunSeconds(0.4);
  // The icon starts tilted by 10 and comes to rest at 5. The next eat shakes it from there, so 6
  // is already proof of movement.
  EXPECT_NEAR(icon->LocalEuler().z, 5, 0.01f);
  EXPECT_THAT(icon->LocalScale(), IsNear(kOne, 1e-4f));
  level->OnEaten(NormalPepper);
  RunSeconds(0.1);
  EXPECT_GT(icon->LocalEuler().z, 6);
}

}  // namespace
}  // namespace zestivo::peppermeter
