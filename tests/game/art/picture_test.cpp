/*
 * Fits a model into a slot and checks that an inactive part neither moves nor shrinks it.
 */
#include "game/art/picture.h"

#include "game/art/model.h"
#include "game/art/shapes/solids.h"
#include "tests/support/engine_test.h"

namespace zestivo::art {
namespace {

using PictureTest = EngineTest;

TEST_F(PictureTest, AModelIsFittedByThePartsThatShow) {
  const MeshPtr board = Sheet({2, 1}).ToMesh();
  Ref<Node> shown;
  const auto build = [&](Node& model) {
    shown = AddModel(model, "Shown", board, {.position = {30, 5, 2}, .scale = Vec3(10)});
    AddModel(model, "Hidden", board, {.position = {-90, 0, 0}, .active = false});
  };
  // The board is 2 wide and scaled by 10, so 20; fitting it to 4 takes a factor of 0.2 and leaves
  // a scale of 2. Counting the hidden board at -90 would shrink it far more.
  AddFittedModel(Scene::AddNode("Slot", {.position = kUp}), build, 4);

  EXPECT_THAT(shown->Position(), IsNear(kUp, 1e-4f));
  EXPECT_THAT(shown->WorldScale(), IsNear(Vec3(2), 1e-4f));
}

}  // namespace
}  // namespace zestivo::art
