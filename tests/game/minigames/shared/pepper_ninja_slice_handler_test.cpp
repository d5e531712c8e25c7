/*
 * Runs the slice handler against a real solid at the origin, with the blade's own node as the
 * cutting plane. Test and handler share one list of hulls, so each cut can be read from its size
 * and order.
 */
#include "game/minigames/shared/pepper_ninja_slice_handler.h"

#include "engine/physics/rigid_body.h"
#include "tests/game/minigames/shared/cuttable.h"
#include "tests/support/engine_test.h"

namespace zestivo {
namespace {

class PepperNinjaSliceHandlerTest : public EngineTest {
 protected:
  Node& game = Scene::AddNode("Game");
  Node& blade = game.AddChild("Blade");
  std::shared_ptr<PepperNinjaSliceHandler::Hulls> hulls = std::make_shared<PepperNinjaSliceHandler::Hulls>();
  PepperNinjaSliceHandler& handler = blade.Add<PepperNinjaSliceHandler>(
      {.cutPlane = blade, .hullParent = game, .hulls = hulls, .isPepper = [](const Node& node) {
         return node.Name() == "Cuttable";
       }});
};

TEST_F(PepperNinjaSliceHandlerTest, APepperIsKeptAndAHalfThatIsCutAgainIsDestroyed) {
  const Ref<Node> pepper = AddCuttable(game, {});
  // With this the pepper carries two colliders, yet one slice must still give two halves and not
  // four.
  pepper->Add<BoxCollider>();
  ASSERT_TRUE(handler.Slice("Red"));
  ASSERT_EQ(hulls->size(), 2u);
  const Ref<Node> lower = hulls->at(0), upper = hulls->at(1);
  EXPECT_EQ(lower->Tag(), "Finish");
  EXPECT_EQ(upper->Tag(), "Red");
  EXPECT_EQ(upper->Layer(), 8);

  // At 0.15 the plane passes through the upper half alone. It goes and its two pieces come, so the
  // list holds 2 - 1 + 2 = 3 hulls.
  blade.SetPosition({0, 0.15f, 0});
  handler.Slice("Red");
  RunFrames(2);
  EXPECT_EQ(hulls->size(), 3u);
  EXPECT_FALSE(upper);
  EXPECT_FALSE(pepper->IsActive());
  EXPECT_NEAR(std::abs(lower->Get<RigidBody>().Velocity().x), 1, 0.5f);
}

TEST_F(PepperNinjaSliceHandlerTest, WhatIsNearButCannotBeCutIsLeftAlone) {
  Node& pepper = AddCuttable(game, {.position = {0, 0.4f, 0}});
  EXPECT_FALSE(handler.Slice("Red"));
  // The solid's lowest corner is now at 0.05, still above the plane. Slice returns true and yet
  // leaves no hulls, so its result does not mean that something was cut.
  pepper.SetPosition({0, 0.3f, 0});
  game.AddChild("Zone").Add<BoxCollider>({.trigger = true});
  EXPECT_TRUE(handler.Slice("Red"));
  pepper.SetPosition(kZero);
  // The pepper lies right across the plane here, but it is not on the one layer the mask lets
  // through.
  handler.LayerMask = MaskOf(kHullLayer);
  EXPECT_FALSE(handler.Slice("Red"));
  EXPECT_TRUE(pepper.IsActive());
  EXPECT_TRUE(hulls->empty());
}

}  // namespace
}  // namespace zestivo
