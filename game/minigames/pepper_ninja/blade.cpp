/*
 * Builds the throwing star and wires it up for cutting. A holder node carries the trigger sphere,
 * the cutter controller, the glow and the trail, while its child carries the slicer and the star's
 * model. The slicer and the glow are made before the controller, which takes both. After a cut the
 * slicer's Sliced signal runs Splash, which finds the juice's colour from the tag of a half and
 * sets both halves spinning.
 */
#include "game/minigames/pepper_ninja/blade.h"

#include "engine/animation/trail.h"
#include "engine/core/random.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/effects/streams.h"
#include "game/art/model.h"
#include "game/art/shapes/solids.h"
#include "game/minigames/pepper_ninja/levels.h"
#include "game/minigames/pepper_ninja/pepper_ninja_pepper_behaviour.h"

namespace zestivo::pepper_ninja {
namespace {

using namespace art;

/// The world units that one unit of the screen spans in the plane of the flights, so that the blade keeps up with the
/// finger; a follow rate above any frame rate makes it take the whole step in every frame.
constexpr float kStepSize = 0.0063f;
// At 60 frames a second this gives 150 / 60 = 2.5 times the remaining way, which counts as the
// whole of it.
constexpr float kSmooth = 150;

Shape Shuriken() {
  const Shape star = Extrusion(StarOutline(4, 0.62f, 0.17f), 0.07f, 0.025f).Painted(kSteel, kGlossy);
  // Reaches 0.02 further than the steel star but is less than half as thick, so it shows as a
  // bright rim at the points.
  const Shape edge = Extrusion(StarOutline(4, 0.64f, 0.1f), 0.03f, 0.01f).Painted(kPorcelain, kGlossy);
  // The quarter turn about x lays the rod's axis along z, so the hub's round face looks at the
  // viewer.
  const Shape hub = Rod(0.13f, 0.12f, 0.03f, 16).Turned({90, 0, 0}).Painted(kRed, kGlossy);
  const Shape pin = Ball(0.06f, 10).Painted(kYellow, kGlossy).Moved({0, 0, -0.07f});
  return star + edge + hub + pin;
}

/// Four soft blades of light behind the star.
Shape Glow() {
  return Extrusion(StarOutline(4, 0.95f, 0.22f), 0.02f, 0.01f).Painted(Color::Hex(0xFFB347), 0).Moved({0, 0, 0.12f});
}

Material CrossSection(Colour colour) { return CutFace(ColorOf(colour)); }

// Reverses TagOf by trying the listed colours, so the format of the tags is known in one place
// only. A tag that matches none gives kFlesh, and so would a new Colour that is not added to this
// list.
Color SkinOf(const std::string& tag) {
  for (const Colour colour : {Colour::Red, Colour::Green, Colour::Yellow, Colour::Purple}) {
    if (TagOf(colour) == tag) return ColorOf(colour);
  }
  return kFlesh;
}

/// Juice and seeds fly along the cut, and the halves tumble apart.
void Splash(Node& stage, const CutResult& cut, const std::string& tag) {
  // Negative z is towards the viewer, so the splash starts in front of the halves and not inside
  // them.
  const Vec3 point = cut.whole.Position() + Vec3(0, 0, -0.4f);
  const Color juice = Lerp(SkinOf(tag), kFlesh, 0.35f);
  for (const float side : {-1.0f, 1.0f}) {
    SplashJuice(stage, point, juice, {.scale = 1.1f, .direction = {side, 0.8f, -0.4f}});
  }
  ScatterSeeds(stage, point, {.direction = {0, 1, -0.3f}});
  PopRing(stage, point, kWhite, {.scale = 1.3f});
  // Both halves must have their RigidBody by the time the signal fires. They turn about z alone,
  // so they tumble in the plane of the flights, at up to 7 either way.
  for (Node* half : {&cut.lower, &cut.upper}) {
    half->Get<RigidBody>().SetAngularVelocity({0, 0, Random().Range(-7, 7)});
  }
}

}  // namespace

BladeParts AddBlade(Node& stage, PepperNinjaInputManager& input, PepperNinjaBlenderBehaviour& blender,
                    const std::shared_ptr<PepperNinjaSliceHandler::Hulls>& hulls) {
  Node& holder = stage.AddChild("BladeHolder", {.position = kBladeRest});
  holder.Add<SphereCollider>({.radius = kBladeReach, .trigger = true});

  Node& blade = holder.AddChild("Blade");
  // The mask lets hulls through as well as peppers, so isPepper tells them apart by the behaviour
  // component that a node carries, not by its layer.
  auto& slicer = blade.Add<PepperNinjaSliceHandler>(
      {.cutPlane = blade,
       .layers = MaskOf(kHullLayer, kPepperLayer),
       .hullParent = stage,
       .hulls = hulls,
       .isPepper = [](const Node& node) { return node.Find<PepperNinjaPepperBehaviour>() != nullptr; }});
  AddModel(blade, "Shuriken", CachedMesh(Shuriken), {.euler = {0, 0, 20}, .scale = Vec3(1.25f)});

  // Hangs from the holder and not from the blade, so its spin is its own. It starts inactive, and
  // the cutter receives it as its shining blade.
  Node& shine = AddTrim(holder, "Shine", CachedMesh(Glow), {.active = false},
                        {.color = kWhite.WithAlpha(0.55f), .glow = 1, .blend = Blend::Additive, .lit = false});
  shine.Add<Spin>({.degreesPerSecond = -200, .axis = kForward});
  holder.AddChild("TrailPoint")
      .Add<Trail>({.style = {.seconds = 0.3f,
                             .width = 0.7f,
                             .color = {{0, kWhite},
                                       {0.3f, Color::Hex(0xFFD45C).WithAlpha(0.9f)},
                                       {1, Color::Hex(0xFF6A3D).WithAlpha(0)}}}});

  auto& cutter = holder.Add<PepperNinjaCutterController>({.pepperNinjaInputManager = input,
                                                          .pepperNinjaSliceHandler = slicer,
                                                          .blenderBehaviour = blender,
                                                          .smooth = kSmooth,
                                                          .stepSize = kStepSize,
                                                          .red = CrossSection(Colour::Red),
                                                          .green = CrossSection(Colour::Green),
                                                          .purple = CrossSection(Colour::Purple),
                                                          .yellow = CrossSection(Colour::Yellow),
                                                          .shiningBlade = shine,
                                                          .maxY = kBladeMaxY,
                                                          .maxX = kBladeMaxX,
                                                          .minY = kBladeMinY,
                                                          .minX = kBladeMinX});
  // The handler keeps `stage` by reference, so the stage has to outlive the connection. The tag is
  // read from the upper half, which must therefore carry its pepper's tag for the juice to match
  // the skin.
  slicer.Sliced.Connect(stage, [&stage](const CutResult& cut) { Splash(stage, cut, cut.upper.Tag()); });
  return {cutter, slicer};
}

}  // namespace zestivo::pepper_ninja
