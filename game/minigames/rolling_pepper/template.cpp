/*
 * Assembles the game: the scene, the input, one level builder for each layout, and the manager
 * that runs it. `Build` only registers the builders; a level's pallet, cargo and taster come into
 * being when its builder is called. Effects hang on signals, so a swallowed item, the finish state
 * and a landing on the ground each set off their own burst.
 */
#include "game/minigames/rolling_pepper/template.h"

#include "engine/physics/colliders.h"
#include "engine/ui/touch_surface.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/celebration.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/framework/interface/easy_tutorial_handler.h"
#include "game/minigames/rolling_pepper/cargo.h"
#include "game/minigames/rolling_pepper/line.h"
#include "game/minigames/rolling_pepper/packing_house.h"
#include "game/minigames/rolling_pepper/rolling_pepper_mini_game_manager.h"
#include "game/minigames/rolling_pepper/taster.h"
#include "game/minigames/shared/rehearsal.h"

namespace zestivo::rolling_pepper {
namespace {

using namespace line;

constexpr art::Shot kShot{.from = {0, 9.6f, -11.8f}, .at = {0, 2.3f, 3.4f}, .fieldOfView = 44};
constexpr Color kSpit = Color::Hex(0xA6D96A);

/// Boards along the line on three runners, with its top at y = 0.11 and its middle at the origin.
art::Shape Pallet(float length, Color wood) {
  constexpr int kBoards = 6;
  constexpr float kGap = 0.07f;
  // The gaps lie only between boards: a half width of 1.75, for example, would leave (3.5 - 0.35)
  // / 6 = 0.525 for each board, with the outer edges flush with the pallet's.
  const float board = (2 * kPalletHalfWidth - kGap * (kBoards - 1)) / kBoards;
  art::Shape pallet;
  for (int i = 0; i < kBoards; ++i) {
    const float x = -kPalletHalfWidth + board / 2 + (board + kGap) * static_cast<float>(i);
    const Color tone = i % 2 == 0 ? wood : wood.Darker(0.06f);
    pallet += art::Box({board, 0.09f, length}, 0.035f).Painted(tone, art::kSatin).Moved({x, 0.065f, 0});
  }
  // The runners reach from -0.11 up to 0.02, exactly where the undersides of the boards lie, so
  // changing either thickness means moving the other part.
  for (const float x : {-kPalletHalfWidth + 0.25f, 0.0f, kPalletHalfWidth - 0.25f}) {
    pallet +=
        art::Box({0.4f, 0.13f, length - 0.1f}, 0.04f).Painted(wood.Darker(0.22f), art::kSatin).Moved({x, -0.045f, 0});
  }
  return pallet;
}

RollingPepperLevel& BuildLevel(Node& level, const Layout& layout) {
  Node& platform = level.AddChild("Platform");
  // The pallet's origin is its middle, so it is lifted by half its thickness to rest on the
  // rollers. The move target shares this height, which keeps the ride level.
  const float y = kRollerTop + kPalletThickness / 2;
  Node& pallet = platform.AddChild("Pallet", {.position = {0, y, StartZ(layout.length)}});
  // The builder takes no arguments, so the length and the wood beside it are what tells one
  // layout's boards from another's.
  art::AddModel(
      pallet, "Boards",
      art::CachedMesh([&layout] { return Pallet(layout.length, layout.pallet); }, layout.length, layout.pallet));
  pallet.Add<BoxCollider>({.size = {2 * kPalletHalfWidth, kPalletThickness, layout.length}});
  Node& end = platform.AddChild("MoveTarget", {.position = {0, y, EndZ(layout.length)}});
  for (const Load& load : layout.loads) {
    // `ahead` counts back from the leading edge at +length / 2: on a pallet of length 10, a load
    // with `ahead` = 2 sits at z = 3.
    AddCargo(pallet, load.cargo, {load.x, kPalletThickness / 2, layout.length / 2 - load.ahead}, load.yaw);
  }
  auto& platformController = platform.Add<PlatformController>({.platformModel = pallet, .platformMoveTarget = end});

  const Taster taster = AddTaster(level, layout.taster, pallet);
  CharacterTrigger& trigger = taster.controller->Trigger();
  // The mouth moves along the rail, so its position is read at each bite and not when connecting.
  trigger.Swallowing.Connect(trigger, [&trigger, &level](PlatformObject& item) {
    // Seeds spray from the mouth and hearts rise over the hat; a bad bite comes back out as a green puff.
    const Vec3 mouth = trigger.GetNode().Position() + Vec3(0, 1.3f, -0.5f);
    if (item.PositiveConsumable()) {
      art::ScatterSeeds(level, mouth, {.scale = 0.6f});
      art::BurstHearts(level, mouth + Vec3(0, 1.9f, 0.4f), {.scale = 0.5f});
    } else {
      art::PuffSmoke(level, mouth + Vec3(0, 0, -0.3f), kSpit, {.scale = 0.6f, .direction = kBack});
    }
  });
  // Waits for the animator to enter the state, so the confetti starts with the cheer, above
  // wherever the tub has ended up.
  taster.controller->CharacterAnimator().StateEntered.Connect(level, [&level, &trigger](const std::string& state) {
    if (state == CharController::kFinish)
      art::BurstConfetti(level, trigger.GetNode().Position() + Vec3(0, 2, 0), {.scale = 2.5f});
  });
  return level.Add<RollingPepperLevel>({.platformController = platformController,
                                        .characterController = taster.controller,
                                        .platformMoveTime = layout.moveTime});
}

/// The hand swings the taster's tub from side to side, where the swipe takes it, rather than over the pallet, whose
/// load it seems to push.
void AddSwipeTutorial(MiniGameManager& game, InputHandler& input) {
  Node& node = game.GetNode().AddChild("Tutorial");
  constexpr Vec3 kTub{0, kTubBottom + 0.35f, kRigZ - 0.4f};
  const HandMovementDataWithTransforms swipe{.renderingCamera = game.MiniGameCamera(),
                                             .handActionType = HandActionTypes::Drag,
                                             .fromObject = node.AddChild("From", {.position = kTub - kRight * 1.9f}),
                                             .toObject = node.AddChild("To", {.position = kTub + kRight * 1.9f}),
                                             .loopType = LoopTypes::PingPong,
                                             .time = 0.8f};
  auto& tutorial = node.Add<EasyTutorialHandler>({.tutorialPhases = {swipe}});
  game.Started.Connect(tutorial, [&tutorial] { tutorial.ShowTutorial(0, 0.1f); });
  input.OnDrag.Connect(tutorial, &EasyTutorialHandler::Finish);
}

MiniGameManager& Build(Node& root) {
  Camera& camera = art::AddCamera(root, kShot);
  AddPackingHouse(root);
  std::vector<Ref<Animator>> rollers = AddRollerLine(root);
  AddRailAndPlough(root);
  GroundTrigger& ground = AddGround(root);
  ground.Landed.Connect(ground, [&root](Vec3 at) {
    art::PuffSmoke(root, {at.x, 0.2f, at.z}, Color::Hex(0xF3E6D0), {.scale = 0.8f});
  });
  auto& input = AddTouchSurface(root).GetNode().Add<InputHandler>();

  RollingPepperController::Settings settings{
      .miniGameCamera = camera, .inputHandler = input, .cylinderAnimators = std::move(rollers)};
  for (const Layout& layout : Layouts()) {
    // The builder holds `layout` by reference and may run after this loop has ended, so
    // `Layouts()` must return a list that outlives it.
    settings.levels.push_back(
        {"Level", [&layout](Node& level) -> RollingPepperLevel& { return BuildLevel(level, layout); }});
  }
  auto& controller = root.AddChild("RollingPepper").Add<RollingPepperController>(std::move(settings));
  controller.OnFinish.Connect(camera, [&camera] { art::CelebrateWin(camera); });
  auto& game = root.Add<RollingPepperMiniGameManager>({.controller = controller});
  AddSwipeTutorial(game, input);
  return game;
}

void WarmUp() {
  MakeSetMeshes();
  MakeCargoMeshes();
  MakeTasterMeshes();
  // `Build` leaves the levels unbuilt, so the rehearsal builds each layout itself, after the
  // shared meshes have been made.
  Rehearse(Build, [](Node& stage) {
    for (const Layout& layout : Layouts()) BuildLevel(stage.AddChild("Level"), layout);
  });
}

}  // namespace

// The variants are counted from the same list that fills the controller's levels, so the two
// numbers stay equal when a layout is added.
MiniGameTemplate Template() {
  return {.type = MiniGameTypes::RollingPepper,
          .name = "RollingPepper",
          .variants = static_cast<int>(Layouts().size()),
          .lighting = {.customShadowDistance = 36},
          .build = Build,
          .warmUp = WarmUp};
}

}  // namespace zestivo::rolling_pepper
