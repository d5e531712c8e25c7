/*
 * Builds the whole scene: a camera, one inactive level for each layout, and the manager that is
 * given those levels. Within a level each rope gets slots and each slot a pepper, while the
 * gameplay component collects the ropes and peppers. The rules only raise signals; the functions
 * here connect them to the squash, sparkles, lights and stallholder. The tutorial is worked out
 * last, because it reads the finished board.
 */
#include "game/minigames/swap_peppers/template.h"

#include "engine/animation/tween.h"
#include "engine/physics/colliders.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/celebration.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/effects/particle_looks.h"
#include "game/art/food/peppers.h"
#include "game/art/scenery/stage.h"
#include "game/framework/interface/easy_tutorial_handler.h"
#include "game/minigames/shared/rehearsal.h"
#include "game/minigames/swap_peppers/stall.h"
#include "game/minigames/swap_peppers/swap_peppers_minigame.h"

namespace zestivo::swap_peppers {
namespace {

constexpr art::Shot kShot{.from = {0, 9.5f, -11.5f}, .at = {0, -3.4f, 0.9f}, .fieldOfView = 42};
constexpr float kPepperRadius = 0.62f;
constexpr float kModelScale = 1.15f;
constexpr float kStemAbove = 0.6f;

/// A shake that swings out fast and settles slowly.
Curve ShakeCurve() { return Curve({{0, 0}, {0.35f, 1.0f, Ease::OutQuad}, {1, 1, Ease::InOutSine}}); }

MeshPtr PepperModel(Colors color) {
  return art::PepperMesh({.kind = art::PepperKind::Bell, .color = ColorOf(color), .detail = art::Detail::Prop});
}

// It neither loops nor plays on being enabled, so it stays quiet until SpawnAgain places it and
// calls Play.
ParticleEmitter& AddSparkle(Node& level) {
  return level.AddChild("Sparkle").Add<ParticleEmitter>({.bursts = {{10, 0}},
                                                         .duration = 0.6f,
                                                         .looping = false,
                                                         .playOnEnable = false,
                                                         .shape = EmitterShape::Sphere(0.5f),
                                                         .lifetime = {0.35f, 0.6f},
                                                         .speed = {1.5f, 3},
                                                         .size = 0.22f,
                                                         .sizeOverLife = art::PopAndShrink(0.15f, 0.6f),
                                                         .look = art::SparkleLook()});
}

/// The pepper answers every touch: it swells as it is lifted, wobbles home, and the stallholder follows it.
void Dress(Node& level, SwapPeppersPepperMovement& movement, Node& model, art::Eater& stallholder) {
  movement.Lifted.Connect(model, [&model, &movement, &stallholder] {
    // A scale tween left from the last lift or drop would otherwise fight the new one.
    Tween::CancelAll(model);
    // Starts wide and low, about 1.44 across and 0.86 high, then springs to an even 1.29. Only the
    // model is scaled here, so this does not clash with the trade, which scales the pepper node
    // above it.
    model.SetLocalScale(Vec3(kModelScale * 1.25f, kModelScale * 0.75f, kModelScale * 1.25f));
    Tween::Scale(model, kModelScale * 1.12f, 0.25f).Eased(Ease::OutBack);
    stallholder.Watch(movement.GetNode());
  });
  movement.Dropped.Connect(model, [&model, &movement, &stallholder](SwapPeppersPepperMovement& partner) {
    Tween::CancelAll(model);
    Tween::Scale(model, kModelScale, 0.3f).Eased(Ease::OutBack);
    // A pepper reported as its own partner found nobody to trade with and is gliding home.
    if (&partner == &movement) stallholder.React(art::Mood::Sad, 0.5f);
  });
  movement.Refused.Connect(model, [&level, &movement] {
    art::PopRing(level, movement.GetNode().Position(), art::kPorcelain, {.scale = 0.8f});
  });
  movement.Moved.Connect(model, [&level, &movement, &stallholder] {
    // Moved is raised after the lock flag is updated, so this already speaks of the new slot. A
    // pepper that landed on another colour gets no cheer.
    if (!movement.IsLocked()) return;
    art::BurstSparkles(level, movement.GetNode().Position(), {.scale = 0.7f});
    stallholder.React(art::Mood::Cheering, 0.7f);
  });
}

void AddPepper(Node& level, SwapPeppersGameplay& gameplay, Node& slot, Colors color, Camera& camera,
               art::Eater& stallholder) {
  Node& node = slot.AddChild("Pepper");
  // The collider sits on the node that is dragged, above the hanger, so the sway does not move the
  // touch area.
  node.Add<SphereCollider>({.radius = kPepperRadius});
  // It swings a little from its stem in the breeze.
  Node& hanger = node.AddChild("Hanger", {.position = kUp * kStemAbove});
  hanger.Add<art::Sway>({.degrees = 3.5f, .period = 2.8f});
  // The model hangs as far below the hanger as the hanger is above the node. At rest its origin is
  // therefore on the node, while the sway turns it about a point 0.6 higher.
  Node& model = art::AddModel(hanger, "Model", PepperModel(color),
                              {.position = kDown * kStemAbove, .euler = {0, 20, 0}, .scale = Vec3(kModelScale)});
  auto& movement = node.Add<SwapPeppersPepperMovement>(
      {.camera = camera, .gameplay = gameplay, .particle = AddSparkle(level), .curve = ShakeCurve()});
  auto& pepper = node.Add<SwapPeppersPepper>({.movement = movement, .color = color});
  // A pepper dealt onto its own colour starts out locked. The colours are compared directly,
  // because the movement does not know its colour until InitializeMovement. The rope component
  // must already be on the slot's parent.
  movement.OnRightPosition = slot.Parent()->Get<SwapPeppersRope>().Color() == color;
  gameplay.AddPepper(pepper);
  Dress(level, movement, model, stallholder);
}

/// The twine takes on its full colour and the bulbs along it come on, one after another.
void LightUp(SwapPeppersRope& rope, Node& level, Colors color) {
  for (int i = 0; i < rope.GetNode().ChildCount(); ++i) {
    Node& part = rope.GetNode().Child(i);
    // The rope's children also include its slots, which are passed over by name.
    if (part.Name() != "Twine" && part.Name() != "Lights") continue;
    auto& renderer = part.Get<MeshRenderer>();
    const Color from = renderer.Materials[0].color;
    // Bulbs go 35% of the way to white and glow at 0.9, so they stand out from the twine, which
    // takes the plain colour and glows at 0.35.
    const Color to = part.Name() == "Lights" ? Lerp(ColorOf(color), kWhite, 0.35f) : ColorOf(color);
    const float glow = part.Name() == "Lights" ? 0.9f : 0.35f;
    Tween::Value(part, 0.0f, 1.0f, 0.45f, [&renderer, from, to, glow](float t) {
      renderer.Materials[0].color = Lerp(from, to, t);
      renderer.Materials[0].glow = glow * t;
    }).Eased(Ease::OutQuad);
  }
  art::BurstSparkles(level, rope.GetNode().Position() + Vec3(0, kSlotHeight + 1, 0), {.scale = 1.6f});
}

/// The hand carries the first pepper that has a partner to trade with over to it, until any pepper is lifted.
void AddTutorial(SwapPeppersGameplay& gameplay, Camera& camera) {
  // Board and slots share one index: entry a of the board describes the pepper in slots[a].
  const Board board = gameplay.ToBoard();
  const std::vector<Ref<Node>> slots = gameplay.Slots();
  for (int a = 0; a < std::ssize(slots); ++a) {
    for (int b = 0; b < std::ssize(slots); ++b) {
      // A legal swap is not enough: the carried pepper must also match the rope it goes to, so
      // that the hand shows a move that locks it. A red pepper in slot 0 and a red rope at slot 4
      // give the pair 0 and 4, if the board allows that swap.
      if (!board.CanSwap(a, b) || board.peppers[a] != board.ropes[b]) continue;
      // The pepper is the slot's first child, as AddPepper put it there, so the peppers must be
      // built before this runs.
      Node& from = slots[a]->Child(0);
      Node& to = gameplay.GetNode().AddChild("DropHere", {.position = slots[b]->Position()});
      // Brings the marker to the height of the drag plane, where a carried pepper travels. From y
      // = -0.5 it moves by -1.5, to -2.
      to.MoveBy(kUp * (SwapPeppersPepperMovement::kPositionY - to.Position().y));
      auto& tutorial = gameplay.GetNode().Add<EasyTutorialHandler>(
          {.tutorialPhases = {{camera, HandActionTypes::Drag, from, to, LoopTypes::Normal, 0.8f}}});
      for (const Ref<SwapPeppersPepper>& pepper : gameplay.Peppers()) {
        pepper->Movement().Lifted.Connect(tutorial, &EasyTutorialHandler::Finish);
      }
      // The first pair found is enough, and stopping here keeps it to one handler for the level.
      return;
    }
  }
}

SwapPeppersGameplay& BuildLevel(Node& level, const Layout& layout, Camera& camera) {
  AddStall(level, layout);
  // The stallholder comes before the peppers, since each pepper's signal handlers refer to it.
  art::Eater& stallholder = AddStallholder(level, layout);
  auto& gameplay = level.Add<SwapPeppersGameplay>();
  for (const RopeLayout& ropeLayout : layout.ropes) {
    Node& ropeNode = level.AddChild("Rope", {.position = {0, 0, ropeLayout.z}});
    auto& rope = ropeNode.Add<SwapPeppersRope>(ropeLayout.color);
    gameplay.AddRope(rope);
    AddRopeModel(ropeNode, ropeLayout);
    AddRopeLights(ropeNode, ropeLayout);
    const std::vector<Vec3> slots = SlotsOf(ropeLayout);
    for (size_t i = 0; i < slots.size(); ++i) {
      // Only x and y are used, because the rope node already stands at the layout's z.
      Node& slot = ropeNode.AddChild("Slot", {.position = {slots[i].x, slots[i].y, 0}});
      // Letter i belongs to slot i, so a layout needs at least as many letters as slots.
      AddPepper(level, gameplay, slot, ColorOfLetter(ropeLayout.peppers[i]), camera, stallholder);
    }
  }
  AddTutorial(gameplay, camera);
  gameplay.RopeCompleted.Connect(gameplay, [&level](SwapPeppersRope& rope) { LightUp(rope, level, rope.Color()); });
  gameplay.Completed.Connect(gameplay, [&camera, &stallholder] {
    stallholder.SetMood(art::Mood::Cheering);
    art::CelebrateWin(camera);
  });
  return gameplay;
}

MiniGameManager& Build(Node& root) {
  Camera& camera = art::AddCamera(root, kShot);
  SwapPeppersMinigame::Settings settings{.camera = camera};
  for (const Layout& layout : Layouts()) {
    Node& level = root.AddChild("Level", {.active = false});
    settings.levels.emplace_back(BuildLevel(level, layout, camera));
  }
  auto& game = root.Add<SwapPeppersMinigame>(settings);
  // Relies on AddTutorial having found a pair in the level being played, since only then is a
  // handler added.
  game.Started.Connect(game, [&game] { game.GamePlay().GetNode().Get<EasyTutorialHandler>().ShowTutorial(0, 0.5f); });
  return game;
}

void WarmUp() { Rehearse(Build); }

}  // namespace

MiniGameTemplate Template() {
  return {.type = MiniGameTypes::SwapPeppers,
          .name = "SwapPeppers",
          .variants = static_cast<int>(Layouts().size()),
          .build = Build,
          .warmUp = WarmUp};
}

}  // namespace zestivo::swap_peppers
