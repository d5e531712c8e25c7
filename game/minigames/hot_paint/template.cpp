/*
 * Builds the whole game under one root and wires it together. The order in Build matters: the set
 * comes first because the camera is placed through it, then the input and the can, and then the
 * levels, which need the can's jet. All levels are built at once but inactive, and share the can,
 * the texture and the counter; the manager wakes one by its index. When a level's watcher reports
 * the end of painting, the game finishes.
 */
#include "game/minigames/hot_paint/template.h"

#include "engine/ui/canvas.h"
#include "game/art/characters/eater.h"
#include "game/art/effects/celebration.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/effects/motions.h"
#include "game/art/scenery/stage.h"
#include "game/art/widgets/gauges.h"
#include "game/framework/stacking.h"
#include "game/minigames/hot_paint/coverage_bar.h"
#include "game/minigames/hot_paint/crate.h"
#include "game/minigames/hot_paint/crated_pepper.h"
#include "game/minigames/hot_paint/hot_paint_minigame_manager.h"
#include "game/minigames/hot_paint/paint_job.h"
#include "game/minigames/hot_paint/spray_can.h"
#include "game/minigames/hot_paint/street.h"
#include "game/minigames/shared/drag_tool/staging.h"
#include "game/minigames/shared/rehearsal.h"

namespace zestivo::hot_paint {
namespace {

// Places are as the camera sees them, with +z away from the viewer. The can's axes want a camera that looks along +x,
// and its tilt a small world, so the whole set is turned and scaled.
constexpr float kScale = 0.3f;
constexpr Vec3 kSetEuler{0, 90, 0};
// In the set's units. Turned by 90 degrees and scaled by 0.3, the camera lands at about (-4.98,
// 2.58, 0) in the world and looks along +x.
constexpr art::Shot kShot{.from = {0, 8.6f, -16.6f}, .at = {0, 4, 0}, .fieldOfView = 37};
constexpr Vec3 kFacePlace{0, 3.05f, 0};
constexpr Vec3 kFaceEuler{9, 0, 0};

constexpr Vec3 kCanStart{0.95f, 3.2f, -4.2f};
/// From the nozzle: just to the left, so that the can does not hide where it paints, and the finger that holds the can
/// reaches the bottom of the crate without leaving the play area.
constexpr Vec3 kAim{-0.4f, 0.1f, 0};
/// In the world's z and y.
constexpr Rect kCanRange{Vec2(-1.9f, 2.2f) * kScale, Vec2(1.6f, 6.0f) * kScale};
constexpr float kBrushRadius = 0.98f * kScale;

struct Can {
  Ref<PepperSprayController> controller;
  Ref<HotSprayingBehaviour> behaviour;
  Ref<SprayJet> jet;
};

// The outer node follows the finger, Spray inside it takes the tilt, and Grip turns the can's +z
// nozzle to +x. Keeping them apart lets Tilt overwrite Spray's angles without losing the other
// turns.
Can AddCan(Node& set, Node& eye, HotPaintInputManager& input) {
  Node& node = set.AddChild("SprayTool", {.position = kCanStart});
  // The tilt is set in the world's axes, in which the nozzle points along +x.
  Node& spray = node.AddChild("Spray");
  // Matches what Tilt gives with no offset, so the first drag does not make the can jump.
  spray.SetEuler({PepperSprayController::kLean, 0, 0});
  MeshRenderer& can =
      AddSprayCan(spray.AddChild("Grip", {.euler = kSetEuler}), {.euler = {0, 0, 10}, .scale = Vec3(0.76f)});
  can.GetNode().Add<art::Sway>({.degrees = 3, .period = 1.8f});
  input.OnSelected.Connect(can, [&can] { art::Squash(can.GetNode(), 0.15f); });

  ParticleEmitter& mist = AddMist(spray);
  auto& painter = node.Add<SpherePainter>({.radius = kBrushRadius});
  // Has to match the Face node in AddLevel, or paint would land off the peppers' plane.
  Node& face = set.AddChild("PaintPlane", {.position = kFacePlace, .euler = kFaceEuler});
  // Hangs on the outer node and not on Spray, so tilting the can does not shift the paint.
  Node& aim = node.AddChild("Aim", {.position = kAim});
  const DragToolRig rig{.inputManager = input,
                        .targetPosWithoutLerp = set.AddChild("SprayTarget"),
                        .model = node,
                        .controlLerpSensitivity = 4,
                        .stepSize = 0.0046f * kScale,
                        .range = kCanRange};
  return {node.Add<PepperSprayController>(
              {.rig = rig, .renderer = can, .paintSphere = painter, .particleSystem = mist, .spray = spray}),
          node.Add<HotSprayingBehaviour>({.inputManager = input, .sprayParticle = mist}),
          aim.Add<SprayJet>({.painter = painter, .particles = mist, .face = face, .eye = eye, .flow = 11})};
}

/// Looks over the top of the crate, and is thrilled by every pepper that is finished.
void AddArtist(Node& level, const Layout& layout, const Can& can, ChangeCounterBehaviour& watcher) {
  auto& artist =
      art::AddEater(level, {.look = layout.artist, .chinUp = 4}, {.position = {0, 6.35f, 2.95f}, .scale = Vec3(1.05f)});
  artist.Watch(can.jet->GetNode());
  // Needs the peppers in place, so AddLevel calls this after AddCrate.
  for (CratedPepper* pepper : level.FindAllInTree<CratedPepper>()) {
    pepper->Covered.Connect(artist, [&artist] { artist.React(art::Mood::Eager, 0.8f); });
  }
  watcher.OnPaintEnd.Connect(artist, [&artist] { artist.React(art::Mood::Cheering, kInfinity); });
}

void AddCoverageBar(Node& level, Node& canvas, const Layout& layout, ChangeCounterBehaviour& watcher) {
  Node& holder = canvas.AddChild("Coverage", {.active = false});
  Image& bar = art::AddProgressBar(holder, "Bar", {.anchor = Anchor::kBottom, .position = {0, 205}, .size = {640, 62}},
                                   0, layout.paint);
  art::AddBarRider(bar, "flame", 104);
  level.Add<CoverageBar>({.holder = holder, .bar = bar, .watcher = watcher});
}

HotPaintMinigameManager::LevelRule AddLevel(Node& set, Node& canvas, const Layout& layout, const Can& can,
                                            const PaintShop& shop) {
  Node& level = set.AddChild("PeppersInCrate", {.active = false});
  AddStreet(level, layout);
  auto& watcher = AddCrate(level.AddChild("Face", {.position = kFacePlace, .euler = kFaceEuler}), layout, shop);
  AddArtist(level, layout, can, watcher);
  AddCoverageBar(level, canvas, layout, watcher);
  return {.paintableTexture = PaintJobOf(layout).pattern,
          .sprayTexture = LabelOf(layout),
          .painterParticle = {{0, layout.paint}, {0.6f, layout.paint.Lighter(0.55f)}, {1, layout.accent.Lighter(0.3f)}},
          .peppersInCrate = level};
}

/// What is still bare is touched up, and the peppers dance one after another.
Animator& AddFinishAnimation(Node& set, Camera& camera, const SpherePainter& painter) {
  // Both lambdas outlive this call. They capture only its reference parameters, and so refer to
  // the scene's own objects; a local variable captured this way would dangle.
  const auto celebrate = [&] {
    art::CelebrateWin(camera);
    float delay = 0.2f;
    // Searched when the clip plays, since Build adds the levels only after this animator. Peppers
    // of the inactive levels are skipped before the delay grows, so ten chilies start without gaps
    // from 0.2 to 0.83 seconds.
    for (CratedPepper* pepper : set.FindAllInTree<CratedPepper>()) {
      if (!pepper->IsLive()) continue;
      pepper->Dance(delay);
      delay += 0.07f;
    }
  };
  const auto touchUp = [&] {
    // Reads the brush's texture at this late moment, when it holds the played level's pattern. The
    // radius is in world units, where the crate is only about 1.5 across, so the dab covers all of
    // it.
    const Dab everywhere{.center = set.ToWorld(kFacePlace), .radius = 20, .texture = painter.Brush.blendTexture};
    PaintableSurface::Live().ForEach([&](PaintableSurface& surface) { surface.Apply(everywhere); });
  };
  auto& animator = set.Add<Animator>();
  animator.AddState("Painting").OnTrigger("Finish", "Finish");
  animator.AddState("Finish", Clip(1).Call(0, celebrate).Call(0.2f, touchUp));
  animator.SetEnabled(false);
  return animator;
}

MiniGameManager& Build(Node& root) {
  Node& set = root.AddChild("Set", {.euler = kSetEuler, .scale = Vec3(kScale)});
  Camera& camera = art::AddCamera(root, {set.ToWorld(kShot.from), set.ToWorld(kShot.at), kShot.fieldOfView});
  auto& input = AddDragToolInput(root);
  const Can can = AddCan(set, camera.GetNode(), input);

  // One texture goes both to the crates and to the counter, so that the counter measures what is
  // actually painted.
  const std::shared_ptr<Texture> texture = BareTexture();
  const PaintShop shop{texture, root.Add<ChangeCounter>({.texture = texture, .threshold = 0.2f}), can.jet};
  Node& canvas = AddCanvas(root, "Canvas", kGameCanvasOrder);
  HotPaintMinigameManager::Settings settings{.camera = camera,
                                             .canvas = canvas.Get<Canvas>(),
                                             .animator = AddFinishAnimation(set, camera, *can.controller->PaintSphere),
                                             .sprayController = can.controller,
                                             .sprayBehaviour = can.behaviour,
                                             .changeCounter = shop.counter};
  // The rules follow the order of Layouts(), which makes the index in that list the level index.
  // They must be complete before the manager is made, as it takes the settings by value.
  for (const Layout& layout : Layouts()) settings.levelRules.push_back(AddLevel(set, canvas, layout, can, shop));

  auto& game = root.Add<HotPaintMinigameManager>(settings);
  // Every level's watcher is connected, so whichever level is active can end the game.
  for (auto* watcher : set.FindAllInTree<ChangeCounterBehaviour>()) {
    watcher->OnPaintEnd.Connect(game, &HotPaintMinigameManager::Finish);
  }
  AddDragTutorial(game, input, set.ToWorld(kCanStart + kDown * 0.8f), set.ToWorld(kFacePlace + Vec3(-1.4f, 0.6f, 0)));
  return game;
}

}  // namespace

// The sun's 90 degrees follow the turn of the set, which leaves it 24 degrees to one side of the
// view. The shadow distance of 27 is in the set's units, 8.1 in the world.
MiniGameTemplate Template() {
  return {.type = MiniGameTypes::HotPaint,
          .name = "HotPaint",
          .variants = static_cast<int>(Layouts().size()),
          .lighting = {.customSun = CustomSun{.euler = {34, 90 + 24, 0}}, .customShadowDistance = 27 * kScale},
          .build = Build,
          .warmUp = [] { Rehearse(Build); }};
}

}  // namespace zestivo::hot_paint
