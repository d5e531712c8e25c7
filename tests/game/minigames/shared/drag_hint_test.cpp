#include "engine/input/pointer_router.h"
#include "game/minigames/harvest_pepper/template.h"
#include "game/minigames/hot_paint/template.h"
#include "game/minigames/hot_wings/template.h"
#include "game/ui/screens/tutorial_hand_overlay_ui.h"
#include "tests/support/game/framework_test.h"

namespace zestivo {
namespace {

// The games whose tool follows the finger's motion, so that a press on the food moves nothing.
class DragHintTest : public FrameworkTest, public testing::WithParamInterface<MiniGameTemplate (*)()> {
 protected:
  DragHintTest() {
    const MiniGameTemplate recipe = GetParam()();
    const std::string level = NameOf(LevelIdOf(recipe.type, 0));
    remote.Set("TutorialHandGames", '"' + level.substr(0, level.size() - 1) + '"');
    content.miniGames = {recipe};
    SetOrder(level);
    Boot();
    RunSeconds(2);
  }

  static bool IsHandShown() {
    return Scene::Root().FindInTree<TutorialHandOverlayUI>()->GetNode().FindDescendant("Hand")->IsActiveInScene();
  }

  /// A finger that comes down on the food, in the middle of the screen, and moves that far before it lets go.
  void DragOnTheFood(float distance) {
    Vec2 at{540, 1100};
    PointerRouter::Press(0, at);
    RunFrames();
    for (float moved = 0; moved < distance; moved += 20) {
      at += Vec2(20, 0);
      PointerRouter::Move(0, at);
      RunFrames();
    }
    PointerRouter::Release(0, at);
    RunFrames();
  }
};

TEST_P(DragHintTest, TheHandStaysThroughAPressAndANudgeAndGoesOnceTheToolIsDragged) {
  ASSERT_TRUE(IsHandShown());
  DragOnTheFood(0);
  DragOnTheFood(60);
  RunSeconds(1);
  EXPECT_TRUE(IsHandShown());

  DragOnTheFood(200);
  RunSeconds(1);
  EXPECT_FALSE(IsHandShown());
}

INSTANTIATE_TEST_SUITE_P(Tools, DragHintTest,
                         testing::Values(&hot_paint::Template, &hot_wings::Template, &harvest_pepper::Template));

}  // namespace
}  // namespace zestivo
