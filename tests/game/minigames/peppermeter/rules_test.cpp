/*
 * Plays the real peppermeter levels with a finger on the screen: things are dragged to the eater,
 * flung about or left alone, and the tests check what is eaten, paid, restarted or sent home.
 * World positions are projected through the game's camera to place the finger, so picking and
 * dragging are tested along with the rules. Play boots the levels and Watch connects the counters
 * to the one that is up, so Watch has to be called again after a level change. The last test also
 * searches the orders of feeding to show that no layout can run out of peppers early.
 */
#include <functional>

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/input/pointer_router.h"
#include "engine/physics/colliders.h"
#include "game/minigames/peppermeter/levels.h"
#include "game/minigames/peppermeter/peppermeter_minigame_manager.h"
#include "game/minigames/peppermeter/template.h"
#include "tests/support/game/framework_test.h"

namespace zestivo::peppermeter {
namespace {

using enum ConsumableType;
using testing::ElementsAre;

/// The real levels.
class PeppermeterTest : public FrameworkTest {
 protected:
  void Play(std::string_view order) {
    Boot(Template(), order);
    // The level has to be up before Watch looks for its manager and its eatables.
    RunSeconds(3);
    // This signal belongs to the class and not to one level, so it is connected once here and not
    // in Watch.
    LevelManager::LevelRestarted.Connect(Scene::Root(), [this] { ++restarts; });
    Watch();
  }
  /// Counts the eats and the scores of the level that is up now.
  void Watch() {
    // The keys point to objects of the level watched before, so they are dropped. The scores are
    // kept, and a test that needs a fresh list clears them itself.
    eats.clear();
    Manager().Scored.Connect(Scene::Root(), [this](int points, FeedbackType) { scores.push_back(points); });
    for (PeppermeterEatableObject* eatable : Eatables()) {
      // An entry appears only when something is eaten, so the size of the map is the number of
      // different things eaten.
      eatable->OnEaten.Connect(Scene::Root(), [this, eatable](ConsumableType) { ++eats[eatable]; });
    }
  }

  static MiniGameManager& Manager() { return *MiniGameSystemManager::CurrentMiniGameManager; }
  static PeppermeterLevelManager& Level() { return *Manager().GetNode().FindInTree<PeppermeterLevelManager>(); }
  static std::vector<PeppermeterEatableObject*> Eatables() {
    return Manager().GetNode().FindAllInTree<PeppermeterEatableObject>();
  }
  static Image& Gauge() { return *Manager().GetNode().FindDescendant("Mercury")->Find<Image>(); }
  static Vec2 OnScreen(Vec3 place) { return Vec2(Manager().MiniGameCamera().WorldToScreen(place)); }
  static Vec3 Mouth() { return {0, 0.6f, kReachStart + 1}; }

  /// Presses on the place, and drags the finger to each of the others at a person's pace.
  void Drag(Vec3 from, const std::vector<Vec3>& to, bool release = true) {
    PointerRouter::Press(0, OnScreen(from));
    RunFrames();
    Vec3 at = from;
    for (const Vec3& next : to) {
      for (int step = 1; step <= 8; ++step) {
        // Interpolates in the world and projects each step, so that the finger follows a straight
        // line in the scene. Each leg takes eight frames.
        PointerRouter::Move(0, OnScreen(Lerp(at, next, step / 8.0f)));
        RunFrames();
      }
      at = next;
    }
    if (release) PointerRouter::Release(0, OnScreen(at));
    RunFrames();
  }
  void Feed(const PeppermeterEatableObject& eatable) {
    const Vec3 home = eatable.GetNode().Position();
    // Moves the thing in depth only, keeping its own x and height. It need not be brought to the
    // middle of the mouth to be eaten.
    Drag(home, {Vec3(home.x, home.y, Mouth().z)});
    RunSeconds(0.5);
  }

  std::vector<int> scores;
  int restarts = 0;
  std::map<const PeppermeterEatableObject*, int> eats;
};

TEST_F(PeppermeterTest, TheFingerDragsOnlyWhatItPressedAndOneThingIsEatenOnce) {
  Play("La");
  std::vector<PeppermeterEatableObject*> all = Eatables();
  PeppermeterEatableObject& first = *all[0];
  PeppermeterEatableObject& second = *all[1];
  const Vec3 home = second.GetNode().Position();
  std::map<PeppermeterEatableObject*, Vec3> homes;
  for (PeppermeterEatableObject* eatable : all) homes[eatable] = eatable->GetNode().Position();

  // Dragged off the mouth and let go, the second one moves alone and flies home.
  Drag(home, {home + Vec3(-1, 0, -1.5f)}, false);
  EXPECT_THAT(second.GetNode().Position(), IsNear(home + Vec3(-1, 0, -1.5f), 0.05f));
  for (PeppermeterEatableObject* eatable : all) {
    if (eatable != &second) {
      EXPECT_THAT(eatable->GetNode().Position(), IsNear(homes[eatable], 1e-4f));
    }
  }
  // No move comes before this release, so the thing has to fly home by itself from where it was
  // dragged.
  PointerRouter::Release(0, OnScreen(home));
  RunSeconds(0.5);
  EXPECT_THAT(second.GetNode().Position(), IsNear(home, 1e-4f));
  EXPECT_TRUE(second.IsInteractable);

  // The first one goes in; a finger that catches it on its way cannot take it back or feed it twice.
  const Vec3 start = first.GetNode().Position();
  Drag(start, {Vec3(start.x, start.y, Mouth().z)});
  EXPECT_TRUE(first.IsEaten());
  const Vec3 caught = first.GetNode().Position();
  const Vec3 away = caught + Vec3(0, 0, -3);
  Drag(caught, {away}, false);
  // The finger went 3 units away from where it caught the pepper. Had the pepper followed, it
  // would now lie next to that point.
  EXPECT_GT(glm::distance(first.GetNode().Position(), away), 1);
  Drag(away, {Mouth()});
  RunSeconds(1);
  EXPECT_FALSE(first.GetNode().IsActive());
  EXPECT_EQ(eats[&first], 1);
  // One entry in all: the finger passing over the mouth again fed nothing else.
  EXPECT_EQ(std::ssize(eats), 1);
  for (PeppermeterEatableObject* eatable : all) {
    if (eatable != &first) {
      EXPECT_THAT(eatable->GetNode().Position(), IsNear(homes[eatable], 1e-4f));
    }
  }
}

TEST_F(PeppermeterTest, APressOnTheCounterOrTheEaterDragsNothing) {
  Play("La");
  std::map<PeppermeterEatableObject*, Vec3> homes;
  for (PeppermeterEatableObject* eatable : Eatables()) homes[eatable] = eatable->GetNode().Position();
  // The presses land on the counter, in the mouth and higher up on the eater. Each then passes
  // over the scene and ends in the mouth, where anything picked up by mistake would be eaten.
  for (const Vec3& press : {Vec3(3.5f, 0, -1.2f), Mouth(), Vec3(0, 3, 5.6f)}) {
    Drag(press, {Vec3(0, 0.6f, -4), Mouth()});
  }
  RunSeconds(1);
  for (auto [eatable, home] : homes) EXPECT_THAT(eatable->GetNode().Position(), IsNear(home, 1e-4f));
  EXPECT_TRUE(eats.empty());
}

TEST_F(PeppermeterTest, AFullGaugePaysOnceStopsTheFingerAndEndsTheLevel) {
  Play("La Lb");
  for (int variant : {0, 1}) {
    EXPECT_EQ(Session().MiniGameLevelIndex, variant);
    EXPECT_FLOAT_EQ(Gauge().FillAmount(), 0.2f);
    scores.clear();
    for (PeppermeterEatableObject* eatable : Eatables()) {
      // Stops feeding at the eat that fills the gauge, so spare peppers can remain for the check
      // below.
      if (!Level().IsGameFinished() && IsPepper(eatable->ConsumableType)) Feed(*eatable);
    }
    // Ends the test here if the gauge is not full, since everything after it relies on a finished
    // level.
    ASSERT_TRUE(Level().IsGameFinished()) << variant;
    EXPECT_FLOAT_EQ(Gauge().FillAmount(), 1);
    EXPECT_THAT(scores, ElementsAre(PeppermeterMinigameManager::kPoints));

    // What is left stays where it is.
    for (PeppermeterEatableObject* eatable : Eatables()) {
      // Things that were eaten are inactive and have no place to be dragged from.
      if (!eatable->GetNode().IsActive()) continue;
      const Vec3 home = eatable->GetNode().Position();
      Drag(home, {Mouth()});
      EXPECT_THAT(eatable->GetNode().Position(), IsNear(home, 1e-4f));
    }
    const int level = Session().CurrentLevelIndex;
    RunSeconds(2);
    // The finished level stays up for at least two seconds, and only then may the index move on,
    // by exactly one.
    EXPECT_EQ(Session().CurrentLevelIndex, level);
    RunUntil([level] { return Session().CurrentLevelIndex == level + 1; });
    RunSeconds(3);
    // The counters were connected to the objects of the level that is gone.
    Watch();
  }
  EXPECT_EQ(restarts, 0);
}

TEST_F(PeppermeterTest, ALevelOutOfPeppersShortOfFullStartsAgain) {
  Play("La");
  // All but one pepper are gone; poop does not help.
  PeppermeterEatableObject* last = nullptr;
  for (PeppermeterEatableObject* eatable : Eatables()) {
    // Keeps a normal pepper because it fills less than a hot one, so that eating it leaves the
    // gauge short of full.
    if (IsPepper(eatable->ConsumableType) && eatable->ConsumableType == NormalPepper) last = eatable;
  }
  for (PeppermeterEatableObject* eatable : Eatables()) {
    if (eatable != last && IsPepper(eatable->ConsumableType)) eatable->GetNode().SetActive(false);
  }
  Feed(*last);
  EXPECT_LT(Gauge().FillAmount(), 1);
  RunSeconds(1);
  EXPECT_EQ(restarts, 1);
  EXPECT_FLOAT_EQ(Gauge().FillAmount(), 0.2f);
  // Everything in the first layout is back, including what was switched off by hand and the pepper
  // that was eaten.
  EXPECT_EQ(std::ranges::count_if(Eatables(), [](auto* e) { return e->GetNode().IsActive(); }),
            std::ssize(Layouts()[0].servings));
}

TEST_F(PeppermeterTest, RandomFingersLeaveTheLevelFinishable) {
  Play("La");
  // The fixed seed gives the same whims on every run, so a failure can be repeated.
  RandomStream whims(7);
  const auto anywhere = [&whims] { return Screen::Size() * Vec2(whims.Range(0.05f, 0.95f), whims.Range(0.1f, 0.9f)); };
  for (int gesture = 0; gesture < 40; ++gesture) {
    const int finger = whims.Int(0, 2);
    PointerRouter::Press(finger, anywhere());
    for (int i = whims.Int(0, 20); i > 0; --i) {
      PointerRouter::Move(finger, anywhere());
      RunFrames();
    }
    PointerRouter::Release(finger, anywhere());
    // Pauses between nothing and 0.4 seconds let some gestures begin while things from the last
    // one are still flying home.
    RunSeconds(whims.Range(0.0f, 0.4f));
  }
  RunSeconds(1);
  // Random fingers may happen to fill the gauge. The level is then won, and what is left no longer
  // answers the finger.
  if (Level().IsGameFinished()) return;
  // Whatever is left rests at home and answers the finger; and the peppers that are left still fill the gauge.
  for (PeppermeterEatableObject* eatable : Eatables()) {
    if (!eatable->GetNode().IsActive()) continue;
    EXPECT_TRUE(eatable->IsInteractable);
    EXPECT_FALSE(eatable->IsMoving());
    EXPECT_FALSE(Tween::IsTweening(eatable->GetNode()));
  }
  for (PeppermeterEatableObject* eatable : Eatables()) {
    if (eatable->GetNode().IsActive() && IsPepper(eatable->ConsumableType) && !Level().IsGameFinished()) {
      Feed(*eatable);
    }
  }
  // Poop eaten along the way may have cost too much. Running out is then a proper end as well,
  // provided the level started again exactly once.
  EXPECT_TRUE(Level().IsGameFinished() || restarts == 1);
}

/// Whether some order of feeding everything runs out of peppers before the gauge is full.
bool CanRunOut(const PeppermeterLevelManager& level, float fill, std::map<ConsumableType, int> left) {
  // Tested before the count of peppers, so a last pepper that fills the gauge is a win and not a
  // shortage.
  if (fill >= 1) return false;
  // Looking up a type that is missing adds it with a count of 0, which is why the loop skips empty
  // counts. The map is a copy, so the caller's loop is not disturbed.
  if (left[NormalPepper] + left[HotPepper] == 0) return true;
  for (auto& [type, count] : left) {
    if (count == 0) continue;
    // Takes one serving away for the recursive call and puts it back before the next type is
    // tried. Each call has one serving fewer, so the search comes to an end.
    --count;
    const bool runsOut = CanRunOut(level, PeppermeterLevelManager::GaugeTarget(fill, level.ChangeOf(type)), left);
    ++count;
    if (runsOut) return true;
  }
  return false;
}

TEST_F(PeppermeterTest, EveryLayoutIsFairAndTheGaugeIsReadyToShake) {
  Play("La Lb");
  for (const Layout& layout : Layouts()) {
    // Fetched inside the loop, because FinishLevel below moves the game on to the level of the
    // next layout.
    const PeppermeterLevelManager& level = Level();
    const Node& icon = *Manager().GetNode().FindDescendant("PepperIcon");
    EXPECT_GT(std::abs(icon.LocalEuler().z), 5);
    EXPECT_FLOAT_EQ(Gauge().FillAmount(), 0.2f);
    EXPECT_LE(level.ChangeOf(Poop), -0.2f);
    EXPECT_GT(level.ChangeOf(HotPepper), level.ChangeOf(NormalPepper));

    // Spare peppers: feeding poop just before full, in any order, still leaves enough.
    std::map<ConsumableType, int> counts;
    for (const Serving& serving : layout.servings) ++counts[serving.type];
    // Starts from the fill the level really shows and covers every order in which the servings can
    // be fed.
    EXPECT_FALSE(CanRunOut(level, Gauge().FillAmount(), counts));

    // Nothing rests in the eater's reach, where no contact would start when it is picked up.
    const Bounds reach = level.Eater().GetNode().Get<BoxCollider>().WorldBounds();
    for (PeppermeterEatableObject* eatable : Eatables()) {
      const Bounds own = eatable->GetNode().Get<SphereCollider>().WorldBounds();
      // Compares the near edge of the reach with the far edge of the thing, so even its rim stays
      // outside.
      EXPECT_LT(own.max.z, reach.min.z);
      const Vec2 seen = OnScreen(eatable->GetNode().Position());
      EXPECT_GT(seen.x, 0);
      EXPECT_LT(seen.x, 0.85f * Screen::Width()) << "under the gauge";
    }
    FinishLevel();
    RunSeconds(3);
  }
}

}  // namespace
}  // namespace zestivo::peppermeter
