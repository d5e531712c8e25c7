/*
 * Checks that a contestant's cues put its face animator into the matching state and visibly move
 * the body, and that the finish pose stays until it is told to idle. The contestant is built
 * directly in the scene, without the contest around it, and is cued by plain method calls between
 * stepped frames.
 */
#include "game/minigames/eating_contest/character_controller.h"

#include <functional>

#include "tests/support/engine_test.h"

namespace zestivo::eating_contest {
namespace {

using C = CharacterController;

class CharacterControllerTest : public EngineTest {
 protected:
  CharacterControllerTest() : eater(*AddContestant(Scene::Root(), {.eater = {.hat = art::Hat::Party}})) {}

  Node& Body() const { return eater.Eater().GetNode(); }
  float Gape() const {
    const auto& face = eater.Eater().Head().Get<MeshRenderer>();
    return face.BlendWeight(face.BlendShapeIndex("Gape"));
  }

  CharacterController& eater;
};

TEST_F(CharacterControllerTest, EachCueMovesTheBodyAndReturnsToIdle) {
  // Pairs each state name with the call that should enter it, so one loop can run the same checks
  // on each.
  const std::pair<std::string_view, std::function<void(C&)>> cues[] = {
      {C::kEating1, [](C& contestant) { contestant.Eating1(); }},
      {C::kEating2, [](C& contestant) { contestant.Eating2(); }},
      {C::kEating3, [](C& contestant) { contestant.Eating3(); }},
      {C::kEating4, [](C& contestant) { contestant.Eating4(); }},
      {C::kComboBreak, [](C& contestant) { contestant.ComboBreak(); }}};
  RunFrames();
  for (const auto& [name, cue] : cues) {
    cue(eater);
    RunSeconds(0.1);
    EXPECT_TRUE(eater.FaceAnimator().IsInState(name)) << name;
    float moved = 0;
    for (int i = 0; i < 20; ++i) {
      RunFrames(2);
      // Keeps the largest departure from rest over 40 frames, because a swinging or squashing body
      // can pass through its rest pose at any single sample. Turn, tilt or scale may each supply
      // it.
      moved = std::max({moved, glm::length(Body().LocalEuler()), glm::distance(Body().LocalScale(), Vec3(1))});
    }
    EXPECT_GT(moved, 0.05f) << name;
    RunSeconds(1.2);
    EXPECT_TRUE(eater.FaceAnimator().IsInState(C::kIdle)) << name;
  }
}

TEST_F(CharacterControllerTest, TheFourthBiteBreathesFireAndTheFinishIsHeld) {
  RunFrames();
  // Taken before the cue, so the opening of the mouth is measured against this face's own resting
  // weight.
  const float resting = Gape();
  eater.Eating4();
  RunSeconds(0.3);
  EXPECT_GT(Gape(), resting + 0.5f);

  eater.Eating3();
  RunSeconds(0.2);
  // Called 0.2 seconds into another bite, so the finish has to take over from a running cue.
  eater.Finish();
  float highest = 0;
  // Two seconds at 60 frames each. By then the bites have returned to idle by themselves, whereas
  // the finish must still be held.
  for (int i = 0; i < 120; ++i) {
    RunFrames();
    highest = std::max(highest, Body().LocalPosition().y);
  }
  EXPECT_TRUE(eater.FaceAnimator().IsInState(C::kFinish));
  EXPECT_GT(highest, 0.3f);

  eater.Idle();
  RunSeconds(0.5);
  EXPECT_TRUE(eater.FaceAnimator().IsInState(C::kIdle));
}

}  // namespace
}  // namespace zestivo::eating_contest
