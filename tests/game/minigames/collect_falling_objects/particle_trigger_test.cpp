/*
 * Lets three particles fall from a downward spout onto a thin box, then counts the trigger's hits
 * with and without the target component. Both runs must record three collisions, so the hit count
 * is what tells them apart.
 */
#include "game/minigames/collect_falling_objects/particle_trigger.h"

#include "engine/physics/colliders.h"
#include "tests/support/engine_test.h"

namespace zestivo::collect_falling_objects {
namespace {

/// Three particles fall straight onto a box, which is a target or is not.
class ParticleTriggerTest : public EngineTest {
 protected:
  int HitsOn(bool target) {
    Node& box = Scene::AddNode("Box", {.position = {0, -3, 0}});
    box.Add<BoxCollider>({.size = {2, 0.2f, 2}});
    if (target) box.Add<ParticleTriggerTarget>();
    Node& spout = Scene::AddNode("Spout", {.euler = {90, 0, 0}});
    auto& emitter = spout.Add<ParticleEmitter>(
        {.playOnEnable = false, .lifetime = 3, .speed = 4, .collisions = ParticleCollisions{}});
    auto& trigger = spout.Add<ParticleTrigger>();
    int hits = 0;
    trigger.Hit.Connect([&] { ++hits; });
    RunFrames();
    emitter.Emit(3);
    RunSeconds(1.5);
    // Particles live 3 s, so none left after 1.5 s means the strike ended them, not their age.
    EXPECT_TRUE(emitter.Particles().empty());
    EXPECT_EQ(trigger.CollisionEvents().size(), 3u);
    for (const ParticleTrigger::Record& record : trigger.CollisionEvents()) {
      EXPECT_EQ(&record.collider->GetNode(), &box);
      // The box is centred at -3 and 0.2 high, so its top is at -2.9.
      EXPECT_NEAR(record.point.y, -2.9f, 0.05f);
    }
    box.Destroy();
    spout.Destroy();
    RunFrames();
    return hits;
  }
};

TEST_F(ParticleTriggerTest, EachParticleThatStrikesATargetIsOneHit_AndOtherCollidersGiveNone) {
  EXPECT_EQ(HitsOn(true), 3);
  EXPECT_EQ(HitsOn(false), 0);
}

}  // namespace
}  // namespace zestivo::collect_falling_objects
