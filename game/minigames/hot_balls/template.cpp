/*
 * Builds the hot balls game in code and describes it to the host as a template. Build sets up what
 * all levels share, the camera, the manager and the two controllers, and stores one builder for
 * each layout. Such a builder runs BuildLevel, which turns a layout into ground, caves, walls,
 * triggers and balls and returns the Level. During play the balls, the finger and the controller
 * raise signals, and the handlers connected here answer with effects or end the hint. WarmUp
 * builds the same levels on a stage of its own.
 */
#include "game/minigames/hot_balls/template.h"

#include <algorithm>
#include <cmath>

#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/celebration.h"
#include "game/art/effects/motions.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/minigames/hot_balls/cellar.h"
#include "game/minigames/hot_balls/clippers.h"
#include "game/minigames/hot_balls/hot_balls_mini_game_manager.h"
#include "game/minigames/hot_balls/levels.h"
#include "game/minigames/shared/rehearsal.h"

namespace zestivo::hot_balls {
namespace {

constexpr float kFieldOfView = 46;
constexpr float kCameraLerpSpeed = 2.5f;
constexpr float kMarkerSpacing = 1.6f;
/// The chute's upper ends, clear of the ground.
constexpr float kChuteTop = -0.45f;
constexpr Color kWood = Color::Hex(0xC98A52);

/// A wooden slide with a raised lip along its front and back.
art::Shape ChuteBoard(float length) {
  const art::Shape lip = art::Box({length, 0.22f, 0.1f}, 0.04f).Painted(kWood.Darker(0.2f), art::kSatin);
  return art::Box({length, 0.12f, 1.2f}, 0.04f).Painted(kWood, art::kSatin) + lip.Moved({0, 0.08f, -0.6f}) +
         lip.Moved({0, 0.08f, 0.6f});
}

Node& AddLine(Node& parent, std::string name, std::vector<Vec2> points) {
  Node& node = parent.AddChild(std::move(name));
  // The points are in the parent's space, because the node itself stays at its default place.
  node.Add<EdgeCollider2D>({.points = std::move(points), .surface = {.friction = 0.3f}});
  return node;
}

Node& AddTrigger(Node& parent, std::string name, Vec2 centre, Vec2 size) {
  Node& node = parent.AddChild(std::move(name), {.position = Vec3(centre, 0)});
  // A trigger only reports what enters it, so balls fall on through. The caller adds the component
  // that listens to the returned node.
  node.Add<BoxCollider2D>({.size = size, .trigger = true});
  return node;
}

/// The walls that keep the balls in: down both sides of the ground, the chute below it and the pot.
void AddBounds(Node& level, const Layout& layout) {
  const float half = layout.Width() / 2;
  const float top = layout.Height() + 4;
  AddLine(level, "Side", {{-half, kChuteTop}, {-half, top}});
  AddLine(level, "Side", {{half, kChuteTop}, {half, top}});
  // The lips end 0.02 outside and 0.05 above the top of the pot's line, so a ball rolls off the
  // chute over the rim instead of against it, and the gap is far too small for a ball.
  const Vec2 leftLip{-kPotHalfWidth - 0.12f, kPotRim + 0.05f};
  const Vec2 rightLip{kPotHalfWidth + 0.12f, kPotRim + 0.05f};
  AddLine(level, "Chute", {{-half, kChuteTop}, leftLip});
  AddLine(level, "Chute", {{half, kChuteTop}, rightLip});
  AddLine(level, "Pot",
          {{-kPotHalfWidth - 0.1f, kPotRim},
           {-kPotHalfWidth, kPotFloor + 0.2f},
           {kPotHalfWidth, kPotFloor + 0.2f},
           {kPotHalfWidth + 0.1f, kPotRim}});
  // The chute's copper boards, along the lines.
  for (const auto& [from, to] :
       {std::pair{Vec2(-half, kChuteTop), leftLip}, std::pair{Vec2(half, kChuteTop), rightLip}}) {
    const Vec2 along = to - from;
    // In a layout 6.4 wide the left line runs from (-3.2, -0.45) to (-1.47, -1.45): 1.73 across
    // and 1 down, so about 2 long. The right line mirrors it and has the same length.
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    const Vec2 middle = (from + to) / 2.0f;
    const float angle = Degrees(std::atan2(along.y, along.x));
    // The board is 0.12 thick, so lowering its middle by 0.07 puts its surface just under the line
    // on which the balls roll. At z = 0.9 it lies behind the balls, which move at z = 0.
    art::AddTrim(level, "Chute board", art::CachedMesh([length] { return ChuteBoard(length); }, length),
                 {.position = {middle.x, middle.y - 0.07f, 0.9f}, .euler = {0, 0, angle}});
  }
}

void AddBall(Node& level, Level& rules, const BallSpot& spot, int index) {
  Node& node = level.AddChild("Ball " + std::to_string(index), {.position = Vec3(spot.at, 0)});
  node.Add<RigidBody2D>({.mass = 1, .damping = 0.05f, .angularDamping = 0.3f, .interpolate = true});
  node.Add<CircleCollider2D>({.radius = kBallRadius, .surface = {.friction = 0.4f, .bounce = 0.2f}});
  // The model has to be the node's first child, because the handler below finds it as child 0.
  Node& model = art::AddModel(node, "Model", BallMesh(), {}, spot.hot ? HotBallMaterial() : ColdBallMaterial());
  auto& trail = node.Add<Trail>(
      {.style = {
           .seconds = 0.25f, .width = 0.4f, .color = {{0, Color::Hex(0xFF6A1F)}, {1, art::kYellow.WithAlpha(0)}}}});
  // Collected means hot here: a hot spot starts the ball in that state, and its model already
  // wears the hot material.
  auto& ball = node.Add<Ball>({.collected = spot.hot,
                               .renderer = &model.Get<MeshRenderer>(),
                               .trailRenderer = &trail,
                               .collectedDropMat = HotBallMaterial()});
  // The sparkles hang on the level, so they stay where the ball turned hot while it rolls on, and
  // the -0.4 brings them in front of its 0.3 radius. The squash goes to the model alone, which
  // leaves the node with the collider and body as it is.
  ball.BecameHot.Connect(node, [&node, &level] {
    art::BurstSparkles(level, node.Position() + Vec3(0, 0, -0.4f), {.scale = 0.5f});
    art::Squash(node.Child(0), 0.25f, 0.3f);
  });
  rules._balls.emplace_back(&ball);
}

/// The hand strokes down from under the first nest of hot balls until the finger has dug that far in all.
void AddDigHint(Level& level, const Layout& layout, Camera& camera, RuntimeCircleClipper& finger) {
  const auto hot = std::ranges::find_if(layout.balls, &BallSpot::hot);
  // Without a hot ball there is nothing to point at, and the level's digHint stays empty.
  if (hot == layout.balls.end()) return;
  Node& node = level.GetNode();
  // The stroke runs from 0.9 to 3.9 below the first hot ball, so following it once digs 3, just
  // what kHintDig asks for.
  Node& from = node.AddChild("Dig from", {.position = Vec3(hot->at + Vec2(0, -0.9f), 0)});
  Node& to = node.AddChild("Dig to", {.position = Vec3(hot->at + Vec2(0, -3.9f), 0)});
  auto& hint = node.Add<EasyTutorialHandler>(EasyTutorialHandler::Settings{
      .tutorialPhases = {{&camera, HandActionTypes::Drag, &from, &to, LoopTypes::Normal, 1.3f}}});
  // The lambda keeps its own running total, hence mutable. Digging anywhere counts: strokes of
  // 1.2, 1.1 and 0.8 make 3.1 and finish the hint.
  finger.Dug.Connect(hint, [&hint, dug = 0.0f](float length) mutable {
    if ((dug += length) >= kHintDig) hint.Finish();
  });
  level.digHint = &hint;
}

Level& BuildLevel(Node& node, const Layout& layout, Camera& camera) {
  auto& level = node.Add<Level>();
  const float width = layout.Width();
  const float height = layout.Height();

  // Layouts are centred on x = 0, so the ground's node moves left by half the width, to -3.2 for a
  // width of 6.4. Caves and balls keep their layout coordinates.
  Node& ground = node.AddChild("Ground", {.position = {-width / 2, 0, 0}});
  auto& terrain = ground.Add<DestructibleTerrain>(GroundSettings(layout));
  auto& finger = node.Add<RuntimeCircleClipper>({.terrain = &terrain, .camera = &camera, .diameter = kFingerDiameter});
  for (const Cave& cave : layout.caves) {
    node.AddChild("Cave", {.position = Vec3(cave.at, 0)})
        .Add<AwakeCircleClipper>({.terrain = &terrain, .diameter = cave.diameter, .segmentCount = 16});
  }
  AddScenery(node, layout);
  AddBounds(node, layout);

  Animator& pot = AddPot(node);
  art::Eater& chef = AddChef(node);
  // The level's finishAnimatorKey has to match a cue named here, or the chef has nothing to play
  // at the finish.
  Animator& chefCues = art::AddCues(chef, {{"Cook", art::Mood::Eager, kInfinity}, {"Close", art::Mood::Cheering, 3}});
  level.finishAnimators = {&pot, &chefCues};
  level.finishAnimatorKey = "Cook";

  // The collect area is well inside the pot, and the balls vanish in the soup below it.
  AddTrigger(node, "Collect area", {0, kPotRim - 1.2f}, {2 * kPotHalfWidth - 0.3f, 0.7f}).Add<CollectAreaTrigger>();
  // This area reaches from -3.425 to -3.075 and the collect area ends above it at -3.05. A falling
  // ball is therefore counted before it starts to shrink.
  AddTrigger(node, "Soup", {0, kPotFloor + 0.45f}, {2 * kPotHalfWidth, 0.35f}).Add<FinishScaleTrigger>();
  // A ground 22.4 high gets ten markers, from 16.4 down to 2.0. The next would be at 0.4, below
  // the limit.
  for (float y = height - 6; y > 0.5f; y -= kMarkerSpacing) {
    AddTrigger(node, "Camera marker", {0, y}, {width, 0.3f}).Add<CameraMoveTrigger>();
  }
  // One more marker in the chute, between the foot of the ground and the pot's rim, carries the
  // camera on towards the pot.
  AddTrigger(node, "Camera marker", {0, -0.8f}, {width, 0.3f}).Add<CameraMoveTrigger>();

  int index = 0;
  for (const BallSpot& spot : layout.balls) AddBall(node, level, spot, index++);
  AddDigHint(level, layout, camera, finger);

  // Both views look straight on from the same distance, so only the height changes between them:
  // from 18.2 to 1.1 when the ground is 22.4 high.
  level.cameraStartTransform = &node.AddChild("Camera start", {.position = {0, height - 4.2f, -kCameraDistance}});
  level.cameraEndTransform = &node.AddChild("Camera end", {.position = {0, kPotRim + 2.6f, -kCameraDistance}});
  return level;
}

MiniGameManager& Build(Node& root) {
  Camera& camera =
      art::AddCamera(root, {.from = {0, 10, -kCameraDistance}, .at = {0, 10, 0}, .fieldOfView = kFieldOfView});
  // The manager and both controllers have to share this node, since they look each other up with
  // GetNode().Get.
  auto& game = root.Add<HotBallsMiniGameManager>({.camera = &camera});
  root.Add<CameraController>({.miniGameCamera = &camera, .cameraLerpSpeed = kCameraLerpSpeed});
  HotBallsController::Settings settings;
  for (const Layout& layout : Layouts()) {
    // The builder runs later and holds the layout by reference. That works because Layouts()
    // returns a static vector; a reference to a local copy would dangle.
    settings.levels.push_back(
        {layout.name, [&layout, &camera](Node& level) -> Level& { return BuildLevel(level, layout, camera); }});
  }
  auto& controller = root.Add<HotBallsController>(std::move(settings));
  // The handler is connected once for all levels, so it looks up the current level and its chef at
  // each arrival instead of capturing them.
  controller.BallArrived.Connect(controller, [&controller](bool hot) {
    if (!controller.currentLevel) return;
    Node& level = controller.currentLevel->GetNode();
    art::PuffSmoke(level, {0, kPotRim, 0.2f}, hot ? Color::Hex(0xFFD2B0) : kWhite, {.scale = 0.8f});
    if (art::Eater* chef = level.FindInTree<art::Eater>())
      chef->React(hot ? art::Mood::Chewing : art::Mood::Eager, 0.6f);
  });
  // The celebration needs only the camera and runs even without a current level; the hearts and
  // the chef need one.
  controller.Won.Connect(controller, [&controller, &camera] {
    art::CelebrateWin(camera);
    if (!controller.currentLevel) return;
    Node& level = controller.currentLevel->GetNode();
    art::BurstHearts(level, {-2.6f, kPotFloor + 3, 0.4f}, {.scale = 1.2f});
    if (art::Eater* chef = level.FindInTree<art::Eater>()) chef->React(art::Mood::Cheering, 3);
  });
  return game;
}

void WarmUp() {
  WarmUpCellar();
  Rehearse(Build, [](Node& stage) {
    // Build only stores the level builders, so the levels are built here explicitly to have their
    // content rehearsed too.
    Camera& camera = art::AddCamera(stage, {.from = {0, 10, -kCameraDistance}, .at = {0, 10, 0}});
    for (const Layout& layout : Layouts()) BuildLevel(stage.AddChild(layout.name), layout, camera);
  });
}

}  // namespace

MiniGameTemplate Template() {
  // The number of variants comes from the same list that Build turns into levels, so a new layout
  // raises both together.
  return {.type = MiniGameTypes::HotBalls,
          .name = "HotBalls",
          .variants = static_cast<int>(Layouts().size()),
          .build = Build,
          .warmUp = WarmUp};
}

}  // namespace zestivo::hot_balls
