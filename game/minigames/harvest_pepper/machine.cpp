/*
 * Builds the vacuum: a head that moves in a turned frame, upright models hanging from it, and a
 * beam that follows it. The controller moves only the head, so nozzle, hose, trolley and suction
 * come along as its children. The beam hangs from the root instead and copies just the head's z.
 * AddVacuum makes the input's targets and particle node first, since the controller takes them as
 * settings.
 */
#include "game/minigames/harvest_pepper/machine.h"

#include "engine/animation/particle_emitter.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/art/effects/particle_looks.h"
#include "game/art/model.h"
#include "game/art/palette.h"
#include "game/art/shapes/solids.h"

namespace zestivo::harvest_pepper {
namespace {

using namespace art;

constexpr float kBeamHeight = 6.2f;
constexpr Color kMachine = Color::Hex(0xFFB21F);
constexpr Color kHose = Color::Hex(0x3E9E6A);

/// The head's local y runs along the world's x, and its local z against the world's z.
const Quat kGantryTurn = LookRotation({0, 0, -1}, {1, 0, 0});

/// Keeps the cross beam over the head as it moves up and down the bed.
class BeamFollower final : public Component {
 public:
  struct Settings {
    Ref<Node> head;
  };
  explicit BeamFollower(const Settings& settings) : _head(settings.head) {}

 private:
  // Done in the late update, so the beam takes up the head's position after the frame's ordinary
  // updates. Its x stays 0, because the trolley does the sideways travel.
  void OnLateUpdate() override {
    const Vec3 head = _head->Position();
    GetNode().SetPosition({0, kBeamHeight, head.z});
  }
  Ref<Node> _head;
};

Shape Nozzle() {
  // The profile climbs the outside from the lip at -1.05 to the top at 0.5, then comes back down
  // the inside, which gives the funnel a wall and a dark throat.
  const Shape funnel = Lathe({{0.9f, -1.05f, 0.06f},
                              {0.95f, -0.9f, 0.05f},
                              {0.5f, -0.35f, 0, kMachine},
                              {0.34f, 0.1f},
                              {0.34f, 0.5f},
                              {0.3f, 0.5f},
                              {0.3f, -0.3f},
                              {0.8f, -0.95f, 0, kOutline}},
                             28)
                           .Painted(kMachine, kGlossy);
  const Shape band = Torus(0.93f, 0.09f, 28, 8).Painted(kSteel, kGlossy).Moved({0, -0.98f, 0});
  return funnel + band;
}

/// A ribbed hose from the nozzle up to the trolley.
Shape Hose(float length) {
  Shape hose = Rod(0.26f, length, 0.04f, 14).Painted(kHose, kSatin).Moved({0, length / 2, 0});
  // The ribs start at 0.25 and repeat every 0.42: a hose of length 2 gets five, the last at 1.93.
  for (float y = 0.25f; y < length; y += 0.42f)
    hose += Torus(0.27f, 0.06f, 14, 6).Painted(kHose.Darker(0.2f)).Moved({0, y, 0});
  return hose;
}

Shape Trolley() {
  return Box({1.3f, 0.7f, 1.3f}, 0.18f, 2).Painted(kMachine, kGlossy) +
         Rod(0.2f, 0.3f).Painted(kOutline, kSatin).Placed({0, 0.1f, -0.66f}, {90, 0, 0});
}

Shape Beam() {
  // The end blocks at x 7.8 on either side ride on the greenhouse's rails.
  return Box({16.2f, 0.3f, 0.4f}, 0.08f).Painted(kMachine.Darker(0.08f), kSatin) +
         Box({0.8f, 0.8f, 0.9f}, 0.12f).Painted(kSlate, kSatin).Moved({-7.8f, 0, 0}) +
         Box({0.8f, 0.8f, 0.9f}, 0.12f).Painted(kSlate, kSatin).Moved({7.8f, 0, 0});
}

ParticleSettings Suction() {
  // The negative speed pulls the puffs in against the emitter's direction, by 3.4 * 0.4 = 1.36
  // units over a lifetime.
  return {.rate = 40,
          .shape = EmitterShape::Ring(1.5f, 10),
          .lifetime = 0.4f,
          .speed = -3.4f,
          .size = {0.16f, 0.3f},
          .color = OneOf({kPorcelain, Color::Hex(0xD8F7C8), Color::Hex(0xC8EFFF)}),
          .sizeOverLife = PopAndShrink(0.2f, 0.6f),
          .look = PuffLook()};
}

}  // namespace

HarvestVacuumController& AddVacuum(Node& root, HarvestInputController& input) {
  Node& gantry = root.AddChild("Gantry", {.position = {0, kHeadHeight, 0}});
  gantry.SetLocalRotation(kGantryTurn);
  Node& head = gantry.AddChild("VacuumHead", {.position = {0, 0, -1}});
  head.Add<RigidBody>({.kinematic = true});
  // Local x points up in the world after the gantry's turn. The straight part of the capsule runs
  // from 0.8 above the head to kReachBelow under it: a reach of 3 gives a centre at -1.1 and a
  // straight length of 3.8.
  head.Add<CapsuleCollider>({.radius = kReachRadius,
                             .height = kReachBelow + 0.8f + 2 * kReachRadius,
                             .axis = Axis::X,
                             .center = {0.4f - kReachBelow / 2, 0, 0},
                             .trigger = true});

  Node& upright = head.AddChild("Upright");
  // Setting the world rotation undoes the gantry's turn, so y is up for everything below this
  // node.
  upright.SetRotation(kNoRotation);
  AddModel(upright, "Nozzle", CachedMesh(Nozzle));
  // The hose starts 0.45 above the head and ends 0.45 below the beam's height. The trolley's
  // underside is at 0.65 below it, so the hose's end is hidden inside.
  const float hoseLength = kBeamHeight - kHeadHeight - 0.9f;
  AddModel(upright, "Hose", CachedMesh([hoseLength] { return Hose(hoseLength); }), {.position = {0, 0.45f, 0}});
  Node& top = upright.AddChild("HoseTop", {.position = {0, kBeamHeight - kHeadHeight - 0.3f, 0}});
  AddModel(top, "Trolley", CachedMesh(Trolley));
  Node& mouth = upright.AddChild("Mouth", {.position = {0, -0.6f, 0}});
  // Starts inactive; the controller shows it while a finger is down.
  Node& particle = upright.AddChild("Suction", {.position = {0, -1.1f, 0}, .euler = {-90, 0, 0}, .active = false});
  particle.Add<ParticleEmitter>(Suction());

  Node& beam = root.AddChild("Beam", {.position = {0, kBeamHeight, head.Position().z}});
  AddModel(beam, "Beam", CachedMesh(Beam));
  beam.Add<BeamFollower>({.head = head});

  // Local z is the world's z negated, so the farthest plan y becomes the lower bound: a y of 9
  // turns into -9. That is why maxZ takes the far end and minZ the near one.
  const float nearZ = -(kNearestY);
  return head.Add<HarvestVacuumController>({.maxY = kReachX,
                                            .maxZ = -kFarthestY,
                                            .minY = -kReachX,
                                            .minZ = nearZ,
                                            // A step of the finger moves the head all the way at any frame rate.
                                            .smooth = 240,
                                            .stepSize = 0.0125f,
                                            .vacuumTargetFirst = mouth,
                                            .vacuumTargetLast = top,
                                            .harvestInputController = input,
                                            .particle = particle});
}

}  // namespace zestivo::harvest_pepper
