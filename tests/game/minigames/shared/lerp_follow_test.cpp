/*
 * Drives LerpFollow without a game: drags move a target node inside clamps, and Follow brings the
 * model node after it. Both work only between Start and Stop, so the tests try them outside that
 * span too.
 */
#include "game/minigames/shared/lerp_follow.h"

#include "tests/support/engine_test.h"

namespace zestivo {
namespace {

class LerpFollowTest : public EngineTest {
 protected:
  Node& rig = Scene::AddNode("Rig", {.position = {0, 1, 5}});
  Node& target = rig.AddChild("Target");
  Node& model = rig.AddChild("Model");
};

TEST_F(LerpFollowTest, TheDragMovesTheTargetWithinItsClampsOnlyWhileMoving) {
  LerpFollow follow(target, model, {.stepPerPixel = {0.05f, 0.05f}, .min = {-5, -3}, .max = {5, 5}});
  // Follow has not been started, so this drag is dropped and not saved up for later.
  follow.Drag({40, 40});
  EXPECT_EQ(target.LocalPosition(), kZero);

  follow.Start();
  follow.Drag({40, -20});
  EXPECT_THAT(target.LocalPosition(), IsNear(Vec3(2, -1, 0), 1e-5f));
  // From (2, -1) this asks for (52, -51) and gets the clamps (5, -3). The overshoot is forgotten:
  // the next 40 pixels back give 5 - 2 = 3 at once.
  follow.Drag({1000, -1000});
  EXPECT_THAT(target.LocalPosition(), IsNear(Vec3(5, -3, 0), 1e-5f));
  follow.Drag({-40, 0});
  EXPECT_THAT(target.LocalPosition(), IsNear(Vec3(3, -3, 0), 1e-5f));
}

TEST_F(LerpFollowTest, AnAxisWithoutStepKeepsItsStart) {
  LerpFollow follow(target, model, {}, {1, 2, 3});
  follow.Start();
  follow.Drag({-100, 100});
  // The last argument is the target's start. x moves from 1 by 100 pixels at 0.03 each to -2,
  // while y has no step by default and ignores its 100 pixels.
  EXPECT_THAT(target.LocalPosition(), IsNear(Vec3(-2, 2, 3), 1e-5f));
}

TEST_F(LerpFollowTest, TheModelClosesTheSameShareOfTheGapAtAnyFrameRate) {
  LerpFollow follow(target, model, {.sharpness = 15});
  follow.Start();
  target.SetLocalPosition({4, 0, 0});
  // At 30 frames a second there are two steps, each leaving about 0.707 of the gap, and 0.707
  // squared is a half. A share that grew in proportion to the frame time would end elsewhere at
  // each rate.
  for (const int framesPerSecond : {30, 60, 120}) {
    model.SetLocalPosition(kZero);
    // A fifteenth of a second halves the gap.
    for (int frame = 0; frame < framesPerSecond / 15; ++frame) follow.Follow(1.0f / framesPerSecond);
    EXPECT_NEAR(model.LocalPosition().x, 2, 1e-3f) << framesPerSecond;
  }
  // Half the gap is still open, so a further second of Follow would move the model if Stop had not
  // ended it.
  follow.Stop();
  follow.Follow(1);
  EXPECT_NEAR(model.LocalPosition().x, 2, 1e-3f);
}

}  // namespace
}  // namespace zestivo
