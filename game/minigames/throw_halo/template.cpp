/*
 * Builds the throwing game out of scene nodes and joins its parts with signals. The throwing gear
 * comes first, because ThrowHaloMinigameManager takes a finished ThrowHaloController; the
 * reactions and the tutorial are then added on top of the manager. Levels are only recorded here
 * as templates and made later, so the handlers look up the guest when a signal arrives. A touch
 * runs from the input handler to the throw controller, along the path with the flying pepper, and
 * back to ThrowHaloController as a hit or a miss.
 */
#include "game/minigames/throw_halo/template.h"

#include "engine/animation/trail.h"
#include "engine/physics/colliders.h"
#include "engine/ui/touch_surface.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/celebration.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/effects/motions.h"
#include "game/art/model.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/framework/interface/easy_tutorial_handler.h"
#include "game/minigames/shared/rehearsal.h"
#include "game/minigames/throw_halo/fiesta.h"
#include "game/minigames/throw_halo/guest.h"
#include "game/minigames/throw_halo/pinata.h"
#include "game/minigames/throw_halo/props.h"
#include "game/minigames/throw_halo/slingshot.h"
#include "game/minigames/throw_halo/throw_halo_minigame_manager.h"
#include "game/minigames/throw_halo/throwed_halo_behaviour.h"

namespace zestivo::throw_halo {
namespace {

constexpr art::Shot kShot{.from = {0, 6, -12}, .at = {0, 0.4f, 8}, .fieldOfView = 36};
// Each pepper is one throw. Five against the three of kHitsToWin let a player miss twice and still
// win.
constexpr int kPeppers = 5;
constexpr Vec3 kBlanket{1.8f, kGroundY, 1.8f};
// The signpost and the counter's text are both placed from here, so they move together.
constexpr Vec3 kSign{-1.72f, kGroundY, 0.5f};
/// The longest throw takes a pull of a quarter of the screen.
constexpr float kPullBack = -0.00033f;

// The ground box is 10 high with its centre 5 below the node, so its top face lies at kGroundY.
LevelData& BuildLevel(Node& level, const Layout& layout) {
  AddFiesta(level, layout.place);
  // Far wider and deeper than any throw, so that every flight ends.
  level.AddChild("Ground", {.position = kUp * kGroundY})
      .Add<BoxCollider>({.size = {60, 10, 80}, .center = kDown * 5.0f});
  if (layout.hasPinata) AddPinata(level);
  return level.Add<LevelData>(AddGuest(level, layout));
}

art::Shape Foreground() {
  // The blanket and the signpost carry kGroundY in their own positions. The stones and plants are
  // laid out from y = 0 and lifted as a group, so a new one inside the brackets must not add the
  // ground height again.
  return Serape({1.2f, 3.6f}).Placed(kBlanket, {0, 6, 0}) + Signpost().Moved(kSign) +
         (Stones().Moved({-0.35f, 0, -0.15f}) + Stones().Placed({0.38f, 0, 0.1f}, {0, -60, 0}, 0.9f) +
          Agave().Placed({-1.05f, 0, -0.7f}, kZero, 0.55f) + PricklyPear().Placed({-1.6f, 0, -2.4f}, kZero, 0.7f) +
          Stones().Moved({1.3f, 0, -2}))
             .Moved(kUp * kGroundY);
}

std::vector<Ref<Node>> AddPeppers(Node& root) {
  std::vector<Ref<Node>> peppers;
  for (int i = 0; i < kPeppers; ++i) {
    // Gives 2.0, 1.2, 0.4, -0.4 and -1.2 for i from 0 to 4, so the first pepper lies farthest from
    // the camera. The order of the list is the order of throwing.
    const float along = 0.8f * (2 - i) + 0.4f;
    peppers.emplace_back(art::AddModel(
        root, "Pepper", AmmunitionMesh(),
        {.position = kBlanket + Vec3(0.1f * along, 0.33f, along), .euler = {0, 0, -16}, .scale = Vec3(0.8f)}));
  }
  return peppers;
}

Text3D& AddCounter(Node& root) {
  // Keep this in the form that ConditionControlLate writes after each throw, "hits/target".
  return root.AddChild("Counter", {.position = kSign + kSignBoard + kBack * 0.1f})
      .Add<Text3D>({.text = "0/" + std::to_string(ThrowHaloMinigameManager::kHitsToWin), .style = {.size = 0.54f}});
}

/// The dark disc behind it is an outline, for dots never turn.
art::Shape Bead() {
  return art::Ball(0.1f, 10) +
         art::Lathe({{0.128f, 0}, {0, 0}}, 16).Painted(art::kSlate.Lighter(0.1f), 0).Turned({-70, 0, 0});
}

TrajectoryHitControl& BuildDot(Node& dot) {
  dot.Add<MeshRenderer>({.mesh = art::CachedMesh(Bead)});
  dot.Add<SphereCollider>({.radius = 0.04f, .trigger = true});
  // ThrowedHaloBehaviour looks for the same MouthScript to decide a hit, so the dots and the
  // verdict agree on the target.
  return dot.Add<TrajectoryHitControl>(
      {.isTarget = [](const Collider& other) { return other.GetNode().Find<MouthScript>(); }});
}

/// Its trigger is fatter than a dot's by more than half a frame's flight, so it meets whatever a dot does.
Node& AddFlyingPepper(Node& follower) {
  Node& pepper = follower.AddChild("FlyingPepper", {.active = false});
  pepper.Add<SphereCollider>({.radius = 0.3f, .trigger = true});
  pepper.Add<ThrowedHaloBehaviour>();
  pepper.Add<Trail>({.style = {.seconds = 0.35f, .width = 0.32f, .color = {{0, art::kYellow}, {1, kWhite}}}});
  // The model is a child of its own so that only it spins, while the trigger and the trail stay on
  // the parent.
  art::AddModel(pepper, "Model", AmmunitionMesh(), {.scale = Vec3(1.05f)})
      .Add<art::Spin>({.degreesPerSecond = 760, .axis = Normalized(Vec3(1, 0, 1))});
  return pepper;
}

ThrowHaloController& AddThrowing(Node& root) {
  // This node gets no offset, so positions local to it equal positions local to the root.
  // Point2Start and Point3Start below rely on that: they are children of the root, yet take the
  // local positions of the middle and the end.
  Node& path = root.AddChild("ParabolaRoot");
  // A path takes its points in the order of their names.
  path.AddChild("Point1", {.position = kSlingRest});
  Node& mid = path.AddChild("Point2", {.position = {0, 0.5f, 2.5f}});
  Node& end = path.AddChild("Point3", {.position = {0, kGroundY, 5}});

  Node& follower = root.AddChild("Follower", {.position = kSlingRest});
  auto& parabola = follower.Add<ParabolaController>({.parabolaRoot = path,
                                                     .autostart = false,
                                                     .parabolaPointCount = 20,
                                                     .parabolaPointObject = {"Dot", BuildDot},
                                                     .normalMaterial = {.color = kWhite, .glow = 0.5f},
                                                     .greenMaterial = {.color = Color::Hex(0x3DE61F), .glow = 0.5f}});
  auto& gamePlay =
      root.Add<GameplayController>({.parabolaThrowedObject = AddFlyingPepper(follower), .poofEffect = [&root](Vec3 at) {
                                      art::PuffSmoke(root, at, kWhite, {.scale = 1.3f});
                                      art::SplashJuice(root, at, art::kRed, {.scale = 1.3f});
                                    }});

  Node& sling = AddSlingshot(root);
  auto& aim = root.Add<ThrowHaloThrowController>(
      {.parabolaController = parabola,
       .gamePlay = gamePlay,
       .slingshot = sling.Get<SlingshotScript>(),
       .midPoint = mid,
       .endPoint = end,
       .point2Start = root.AddChild("Point2Start", {.position = mid.LocalPosition()}),
       .point3Start = root.AddChild("Point3Start", {.position = end.LocalPosition()}),
       .touchPositionMultiplier = kPullBack});
  aim.Aimed.Connect(sling.Get<Slingshot>(), &Slingshot::Draw);

  return root.Add<ThrowHaloController>({.inputHandler = AddTouchSurface(root).GetNode().Add<ThrowHaloInputHandler>(),
                                        .throwController = aim,
                                        .gamePlay = gamePlay,
                                        .objectToThrowList = AddPeppers(root),
                                        .text = AddCounter(root)});
}

void AddReactions(ThrowHaloMinigameManager& game) {
  Node& root = game.GetNode();
  ThrowHaloController& controller = *game.Controller;
  auto& flight = *root.FindInTree<ThrowedHaloBehaviour>();
  // No level exists yet when the handlers are connected, so the guest is looked up at each call.
  // The handlers copy this lambda, because a reference to it would dangle once AddReactions
  // returns.
  const auto guest = [&root]() -> Guest& { return *root.FindInTree<Guest>(); };

  controller.ReadyToThrow.Connect(game, [&, guest] {
    root.FindInTree<Slingshot>()->Load(controller.WaitingPepper());
    guest().Watch(controller.WaitingPepper());
  });
  root.FindInTree<SlingshotScript>()->Released.Connect(game, [&, guest] { guest().Watch(flight.GetNode()); });
  // Eaten is raised before ConditionControl, so the counter is squashed just ahead of its new
  // number.
  flight.Eaten.Connect(game, [&, guest] {
    guest().Gulp(flight.GetNode().Position());
    art::Squash(root.FindInTree<Text3D>()->GetNode(), -0.5f);
  });
  // Whatever is not the mouth ends up here, the ground and the head included, hence the test for a
  // Pinata.
  flight.Missed.Connect(game, [](Node& struck) {
    if (auto* pinata = struck.Find<Pinata>()) pinata->Burst();
  });
  controller.PeppersRanOut.Connect(game, [guest] { guest().Sulk(); });
  // Comes kVerdictDelay before the win is reported, which gives the cheer and the celebration time
  // to show.
  controller.TargetReached.Connect(game, [&, guest] {
    guest().Cheer();
    art::CelebrateWin(game.MiniGameCamera());
  });
}

/// The hand pulls the sling back until the player does. It returns after each miss until the first hit.
void AddTutorial(ThrowHaloMinigameManager& game) {
  Node& root = game.GetNode();
  Node& from = root.AddChild("PullFrom", {.position = kSlingRest});
  Node& to = root.AddChild("PullTo", {.position = kSlingRest + Vec3(-0.1f, -0.9f, -1.1f)});
  auto& tutorial = root.Add<EasyTutorialHandler>(
      {.tutorialPhases = {{game.MiniGameCamera(), HandActionTypes::Drag, from, to, LoopTypes::Normal, 1}}});
  game.Controller->ReadyToThrow.Connect(tutorial, [&] {
    if (game.Controller->SuccessThrowCounter == 0) tutorial.ShowTutorial(0, 0.5f);
  });
  root.FindInTree<SlingshotScript>()->Pulled.Connect(tutorial, &EasyTutorialHandler::Finish);
}

zestivo::Template<LevelData> LevelOf(const Layout& layout) {
  // Holds a reference to the layout, and the template is used after Build has returned. The list
  // behind Layouts() must therefore outlive every template made from it.
  return {"Level", [&layout](Node& level) -> LevelData& { return BuildLevel(level, layout); }};
}

MiniGameManager& Build(Node& root) {
  art::AddModel(root, "Foreground", art::CachedMesh(Foreground));
  ThrowHaloMinigameManager::Settings settings{.camera = art::AddCamera(root, kShot),
                                              .levelParent = root.AddChild("LevelParent"),
                                              .controller = AddThrowing(root)};
  // One template for each layout, so their number matches the variants that Template reports.
  for (const Layout& layout : Layouts()) settings.levelPrefabs.push_back(LevelOf(layout));

  auto& game = root.Add<ThrowHaloMinigameManager>(settings);
  AddReactions(game);
  AddTutorial(game);
  return game;
}

void WarmUp() {
  // Build only records the levels, so the rehearsal has to make each one itself. Otherwise things
  // found only in a level, such as the guest and the piñata, would be left out.
  Rehearse(Build, [](Node& stage) {
    for (const Layout& layout : Layouts()) LevelOf(layout).Instantiate(stage);
  });
}

}  // namespace

MiniGameTemplate Template() {
  return {.type = MiniGameTypes::SlingShoot,
          .name = "ThrowHalo",
          .variants = static_cast<int>(Layouts().size()),
          .lighting = {.customSun = CustomSun{.euler = {40, 32, 0}, .light = {.shadowStrength = 0.85f}},
                       .customShadowDistance = 38},
          .build = Build,
          .warmUp = WarmUp};
}

}  // namespace zestivo::throw_halo
