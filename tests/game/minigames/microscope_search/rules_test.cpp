/*
 * Plays the microscope game in its host and checks its rules: a red button opens a view behind a
 * fade, an injector dragged by finger heals sick cells while it rests on them, and the last cell
 * healed closes the view and brings the score and the finish. The fixture starts the game, counts
 * the signals of the button and the cells, and turns world points into screen points for its
 * pointer events. Tests call OpenView before they steer, since the injector ignores drags until
 * the view's input is on. Several expectations bracket a moment in time from both sides.
 */
#include "engine/input/hit_test.h"
#include "engine/input/pointer_router.h"
#include "engine/ui/image.h"
#include "game/minigames/microscope_search/injector_behaviour.h"
#include "game/minigames/microscope_search/microscope_search_scenario_controller.h"
#include "game/minigames/microscope_search/microscope_view.h"
#include "game/minigames/microscope_search/template.h"
#include "game/minigames/shared/drag_tool/injector_controller.h"
#include "tests/game/minigames/shared/drag_game_test.h"
#include "tools/autoplay/sight.h"

namespace zestivo::microscope_search {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle{540, 900};

class MicroscopeSearchTest : public DragGameTest {
 protected:
  MicroscopeSearchTest() {
    Play(Template());
    controller = game->GetNode().FindInTree<MicroscopeSearchScenarioController>();
    button = game->GetNode().FindInTree<RedButton>();
    button->OnPressed.Connect([this] { ++presses; });
    injector = game->GetNode().FindInTree<InjectorController>();
    for (SickPepperCell* cell : game->GetNode().FindAllInTree<SickPepperCell>()) {
      cells.emplace_back(cell);
      cell->OnHealFinished.Connect([this] { ++heals; });
    }
    // Until the loading screen has gone.
    RunUntil([this] { return autoplay::TouchReaches(ButtonPoint(), button->GetNode()); });
  }

  const MicroscopeViewScenario& View() const { return controller->MicroscopeViewScenario; }
  bool ViewIsOpen() const { return View().Container->IsActiveInScene(); }
  bool InputIsOn() const { return View().InputManager->GetNode().IsActiveInScene(); }
  Node& Cap() const { return *button->GetNode().FindDescendant("Cap"); }
  Vec2 ScreenPointOf(Vec3 world) const { return Vec2(game->MiniGameCamera().WorldToScreen(world)); }
  Vec2 ButtonPoint() const { return ScreenPointOf(Cap().Position()); }
  Vec3 Target() const { return injector->Rig().targetPosWithoutLerp->Position(); }
  Color ColorOf(const SickPepperCell& cell) const { return cell.GetNode().Get<MeshRenderer>().Materials[0].color; }
  float Plunger() const { return injector->GetNode().FindDescendant("Plunger")->LocalPosition().z; }

  void Tap(Vec2 point) {
    PointerRouter::Press(0, point);
    RunFrames();
    PointerRouter::Release(0, point);
    RunFrames();
  }

  // Returns as soon as drags count, while the overlay can still be almost opaque; a test that
  // needs the fade gone must wait longer.
  void OpenView() {
    Tap(ButtonPoint());
    RunUntil([this] { return InputIsOn(); });
  }

  /// Drags the needle's target onto that point of the world, the way a finger does.
  void SteerTo(Vec3 world) { Drag(ScreenPointOf(world) - ScreenPointOf(Target())); }
  void SteerOnto(const SickPepperCell& cell) { SteerTo(cell.GetNode().Position()); }
  /// Somewhere in the field that no cell covers.
  void SteerAway() { SteerTo(injector->GetNode().Parent()->ToWorld({kInjectorStart.x, 0, kInjectorStart.y})); }

  // A change of colour is the sign that healing has begun, so times measured after this call count
  // from the needle's contact and not from the end of the drag.
  void RunUntilTouching(const SickPepperCell& cell) {
    RunUntil([&] { return ColorOf(cell) != SickPepperCell::kSick || cell.HealFinished; });
  }

  Ref<MicroscopeSearchScenarioController> controller;
  Ref<RedButton> button;
  Ref<InjectorController> injector;
  std::vector<Ref<SickPepperCell>> cells;
  int presses = 0;
  // Counts the signals of all cells together, so healing one cell twice would show, and so would
  // healing a neighbour by accident.
  int heals = 0;
};

TEST_F(MicroscopeSearchTest, TheLayoutCanBeFinished) {
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(cells.empty());
  const Rect reach = injector->Rig().range;
  for (const auto& cell : cells) {
    EXPECT_EQ(ColorOf(*cell), SickPepperCell::kSick);
    // The range bounds the slide's z, then its x.
    const Vec3 place = injector->GetNode().Parent()->ToLocal(cell->GetNode().Position());
    EXPECT_TRUE(reach.Contains({place.z, place.x})) << place.x << ", " << place.z;
  }
}

TEST_F(MicroscopeSearchTest, TheButtonOpensTheViewOnceBehindTheFade) {
  const Vec3 start = Target();
  PointerRouter::Press(0, kMiddle);
  RunFrames();
  PointerRouter::Move(0, kMiddle + Vec2(300, 200));
  RunFrames();
  PointerRouter::Release(0, kMiddle + Vec2(300, 200));
  RunSeconds(0.5);
  EXPECT_EQ(Target(), start);
  EXPECT_FALSE(ViewIsOpen());

  // A tap shorter than the cap takes to sink, and a second one while the view is on its way.
  Tap(ButtonPoint());
  RunSeconds(0.25);
  EXPECT_EQ(Cap().LocalPosition().y, 0);
  Tap(ButtonPoint());
  // About 0.35 s after the first tap the overlay is more than half opaque but the view is still
  // closed; 0.2 s later it is open, so the switch happens under cover of the fade.
  RunSeconds(0.1);
  EXPECT_EQ(presses, 1);
  EXPECT_FALSE(ViewIsOpen());
  EXPECT_GT(View().Overlay->Tint.a, 0.5f);
  RunSeconds(0.2);
  EXPECT_TRUE(ViewIsOpen());
  EXPECT_TRUE(InputIsOn());
  RunSeconds(0.6);
  EXPECT_EQ(View().Overlay->Tint.a, 0);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(Cap().LocalPosition().y, 0);
}

TEST_F(MicroscopeSearchTest, TouchesGoThroughTheFadeToTheInjector) {
  Tap(ButtonPoint());
  RunUntil([this] { return InputIsOn(); });
  ASSERT_GT(View().Overlay->Tint.a, 0.9f);
  const PointerHit hit = HitTest(kMiddle);
  ASSERT_TRUE(hit);
  // The node that is hit need not take touches itself; the lookup from it must end at the input
  // manager even though the overlay is still over 0.9 opaque.
  EXPECT_EQ(FindPointerReceiver(*hit.node), &View().InputManager->GetNode());

  const Vec3 start = Target();
  PointerRouter::Press(0, kMiddle);
  RunFrames();
  PointerRouter::Move(0, kMiddle + Vec2(100, 0));
  RunFrames(2);
  EXPECT_NE(Target(), start);
}

TEST_F(MicroscopeSearchTest, LeavingACellEarlyStartsItOverFromSick) {
  OpenView();
  SickPepperCell& cell = *cells.front();
  SteerOnto(cell);
  RunUntilTouching(cell);
  RunSeconds(1.0);
  EXPECT_NE(ColorOf(cell), SickPepperCell::kSick);
  EXPECT_GT(Plunger(), InjectorBehaviour::kPulledOut);

  SteerAway();
  RunUntil([&] { return ColorOf(cell) == SickPepperCell::kSick; });
  RunSeconds(0.2);
  EXPECT_EQ(Plunger(), InjectorBehaviour::kPulledOut);
  EXPECT_FALSE(cell.HealFinished);

  SteerOnto(cell);
  RunUntilTouching(cell);
  // Healing takes between 1.1 and 1.35 s of contact. Had the second spent on the first visit been
  // kept, this visit would need 0.35 s at most, so a cell still unhealed after 1.1 s proves a
  // fresh start.
  RunSeconds(1.1);
  EXPECT_FALSE(cell.HealFinished);
  RunSeconds(0.25);
  EXPECT_TRUE(cell.HealFinished);
  EXPECT_EQ(ColorOf(cell), SickPepperCell::kHealed);
  EXPECT_EQ(Plunger(), InjectorBehaviour::kPressedIn);
}

TEST_F(MicroscopeSearchTest, AHealedCellStaysHealed) {
  OpenView();
  SickPepperCell& cell = *cells.front();
  SteerOnto(cell);
  RunUntil([&] { return cell.HealFinished; });
  // Two returns to the cell would raise the count or bring back the sick colour if a healed cell
  // could be started again.
  for (int visit = 0; visit < 2; ++visit) {
    SteerAway();
    RunSeconds(0.6);
    SteerOnto(cell);
    RunSeconds(0.6);
  }
  EXPECT_EQ(ColorOf(cell), SickPepperCell::kHealed);
  EXPECT_EQ(heals, 1);
}

TEST_F(MicroscopeSearchTest, TheLastCellClosesTheViewAndTheScoreAndTheWinFollow) {
  OpenView();
  for (size_t i = 0; i + 1 < cells.size(); ++i) {
    SteerOnto(*cells[i]);
    RunUntil([&] { return cells[i]->HealFinished; });
    EXPECT_TRUE(ViewIsOpen());
  }
  const Animator& face = *game->GetNode().FindDescendant("Patient")->Find<Animator>();
  SteerOnto(*cells.back());
  RunUntil([&] { return cells.back()->HealFinished; });
  EXPECT_EQ(heals, static_cast<int>(cells.size()));
  // Counted from the last heal, the view is shut by 0.4 s, the score arrives between 0.4 and 1.05
  // s, and the finish between 2.15 and 2.35 s. The patient's animator is off at the first check
  // and on again by the time of the score.
  RunSeconds(0.4);
  EXPECT_FALSE(ViewIsOpen());
  EXPECT_FALSE(InputIsOn());
  EXPECT_FALSE(face.IsEnabled());
  EXPECT_THAT(scores, IsEmpty());

  RunSeconds(0.65);
  EXPECT_THAT(scores, ElementsAre(150));
  EXPECT_TRUE(face.IsEnabled());
  EXPECT_TRUE(game->GetNode().FindDescendant("FinishParticle")->IsActiveInScene());
  RunSeconds(1.1);
  EXPECT_THAT(finishes, IsEmpty());
  RunSeconds(0.2);
  EXPECT_THAT(finishes, ElementsAre(true));
}

// The restart button is hidden, so no way of playing may leave the game stuck: a finger that presses, drags and lets
// go at random, anywhere and at any time, leaves a game that a patient player still finishes.
TEST_F(MicroscopeSearchTest, RandomTouchesNeverStallTheGame) {
  // The fixed seed repeats the same 240 steps on each run, so a failure can be reproduced. Waits
  // of 0.02 to 0.3 s add up to about 38 s of play.
  RandomStream whim(7);
  Vec2 finger = kMiddle;
  bool down = false;
  for (int step = 0; step < 240; ++step) {
    const float roll = whim.Unit();
    if (!down && roll < 0.3f) {
      finger = {whim.Range(0.0f, 1080.0f), whim.Range(0.0f, 1920.0f)};
      PointerRouter::Press(0, finger);
      down = true;
    } else if (down && roll < 0.15f) {
      PointerRouter::Release(0, finger);
      down = false;
    } else if (down) {
      finger = glm::clamp(finger + Vec2(whim.Range(-200.0f, 200.0f), whim.Range(-200.0f, 200.0f)), Vec2(0),
                          Vec2(1080, 1920));
      PointerRouter::Move(0, finger);
    }
    RunSeconds(whim.Range(0.02f, 0.3f));
  }
  if (down) PointerRouter::Release(0, finger);
  RunSeconds(0.2);

  // Random touches may have opened the view already, or healed everything and closed it again.
  // Input off with no heals means that the view has yet to open; if it is already on its way,
  // OpenView's tap does nothing and its wait does the rest.
  if (!InputIsOn() && heals == 0) OpenView();
  for (const auto& cell : cells) {
    if (cell->HealFinished) continue;
    SteerOnto(*cell);
    RunUntil([&] { return cell->HealFinished; });
  }
  RunUntil([this] { return !finishes.empty(); });
  EXPECT_THAT(finishes, ElementsAre(true));
  EXPECT_EQ(heals, static_cast<int>(cells.size()));
}

}  // namespace
}  // namespace zestivo::microscope_search
