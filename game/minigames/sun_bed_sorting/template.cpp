/*
 * Assembles the game's scene: camera, beach, manager, controller and one inactive board for each
 * layout. The order in Build matters: the controller comes before the boards, since Dress takes it
 * from Instance and each group keeps a reference to it, and the finished boards are handed over at
 * the end. The controller's Init later activates the chosen board and calls MakePepper for its
 * pieces. All boards listen to that one controller, so their reactions first test whether their
 * own beach is active.
 */
#include "game/minigames/sun_bed_sorting/template.h"

#include "engine/physics/colliders.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/celebration.h"
#include "game/art/scenery/stage.h"
#include "game/minigames/shared/pick_and_place/input_container.h"
#include "game/minigames/shared/rehearsal.h"
#include "game/minigames/sun_bed_sorting/beach.h"
#include "game/minigames/sun_bed_sorting/sun_bed_sorting_mini_game_manager.h"

namespace zestivo::sun_bed_sorting {
namespace {

using pick_and_place::ObjectToSort;

constexpr art::Shot kShot{.from = {0, 13.5f, -7.6f}, .at = {0, -0.4f, 2.6f}, .fieldOfView = 44};
constexpr Vec3 kPepperBox{0.6f, 0.9f, 0.6f};
constexpr float kModelScale = 0.9f;

/// A hop and a turn when its group locks in, then it leans back to sunbathe; a squash when it lands on a bed.
Animator& AddMoves(Node& body) {
  auto& animator = body.Add<Animator>();
  animator.AddState("Idle");
  animator
      .AddState("Placed",
                Clip(0.3f).Scale(body, {{0, kOne}, {0.1f, {1.18f, 0.8f, 1.18f}}, {0.3f, kOne, Ease::OutBack}}))
      .Then("Idle");
  // Rises 0.7 by 0.25 s and is down again at 0.5 s, when the full turn ends too; the last 0.2 s
  // tip the body back by 25 degrees.
  animator
      .AddState("Done",
                Clip(0.7f)
                    .Position(body, {{0, kZero}, {0.25f, {0, 0.7f, 0}, Ease::OutQuad}, {0.5f, kZero, Ease::InQuad}})
                    .Euler(body, {{0, kZero}, {0.5f, {0, 360, 0}, Ease::InOutSine}, {0.7f, {25, 360, 0}}}))
      .Then("Sunbathing");
  // Both keys hold the pose in which "Done" ends. A turn of 360 degrees looks the same as 0, so
  // the change of state doesn't show.
  animator.AddState("Sunbathing", Clip(1).Euler(body, {{0, {25, 0, 0}}, {1, {25, 0, 0}}}).Looping());
  // Taken from any state, so a piece can lock in while its landing squash still plays.
  animator.AnyState().OnTrigger("Done", "Done").OnTrigger("Placed", "Placed");
  return animator;
}

SunBedPiece& MakePepper(Node& parent, ObjectToSortType type, Vec3 at) {
  Node& node = parent.AddChild("Pepper", {.position = at});
  node.Add<BoxCollider>({.size = kPepperBox, .center = {0, 0.5f, 0}, .trigger = true});
  Node& model = node.AddChild("Model");
  // The clips move Body while the kit is given Model, its parent, so they leave Model's own
  // transform alone.
  Node& body = model.AddChild("Body");
  art::AddModel(body, "Pepper", SunbatherModel(type), {.position = {0, 0.48f, 0}, .scale = Vec3(kModelScale)});
  auto& piece = node.Add<ObjectToSort>({.model = model, .kind = 1 + static_cast<int>(type)});
  return node.Add<SunBedPiece>({.piece = piece, .modelAnimator = AddMoves(body)});
}

ObjectPlace& AddPlace(Node& board, const Bed& bed) {
  Node& node = board.AddChild("Place", {.position = bed.center});
  // Flat and low on the cushion: a pepper's own box stands well above it, so a touch finds the pepper first.
  node.Add<BoxCollider>({.size = {0.7f, 0.3f, 0.7f}, .center = {0, kCushionTop, 0}, .trigger = true});
  Node& anchor = node.AddChild("Anchor", {.position = {0, kCushionTop, -0.15f}});
  // The extra 0.01 lifts the ghost off the cushion, so that the two surfaces don't flicker through
  // each other.
  Node& ghost = art::AddTrim(node, "Ghost", GhostMesh(),
                             {.position = {0, kCushionTop + 0.01f, -0.1f}, .euler = {0, bed.across ? -90.0f : 0, 0}});
  // The highlight must carry a MeshRenderer with a first material, because the controller's
  // SetGhost replaces that one.
  return node.Add<ObjectPlace>({.anchor = anchor, .highlight = ghost});
}

void Dress(BeachBoard& board, art::Eater& bather, Camera& camera) {
  SunBedSortingController& controller = *SunBedSortingController::Instance;
  Node& node = board.GetNode();
  controller.GroupLocked.Connect(bather, [&node, &bather](const ObjectPlaceControl& group) {
    if (!node.IsActiveInScene()) return;
    // Three anchors summed and divided by 3 give the middle of the group, so the divisor has to
    // match the number of places.
    Vec3 middle{0};
    for (const Ref<ObjectPlace>& place : group.Places()) middle += place->Anchor().Position();
    art::BurstSparkles(node, middle / 3.0f + Vec3(0, 1, 0), {.scale = 1.3f});
    bather.React(art::Mood::Cheering, 1.2f);
  });
  controller.Won.Connect(bather, [&node, &bather, &camera] {
    if (!node.IsActiveInScene()) return;
    bather.SetMood(art::Mood::Cheering);
    art::CelebrateWin(camera);
  });
}

BeachBoard& BuildBoard(Node& node, const BeachLayout& layout, SunBedSortingController& controller, Camera& camera) {
  BeachBoard::Settings settings{.level = layout.level};
  const std::vector<Bed> beds = BedsOf(layout.arrangement);
  for (int group = 0; group < kPlaces / kPlacesPerGroup; ++group) {
    Node& groupNode = node.AddChild("Group");
    std::vector<Ref<ObjectPlace>> places;
    for (int i = 0; i < kPlacesPerGroup; ++i) {
      // Beds are listed group by group: group 2, place 1 is bed 2 * 3 + 1 = 7. Init matches the
      // level's objects to places by the same index, so this order must stay.
      const Bed& bed = beds[group * kPlacesPerGroup + i];
      AddBed(node, bed, group);
      places.emplace_back(AddPlace(node, bed));
    }
    AddParasol(node, beds, group);
    settings.objectPlaces.insert(settings.objectPlaces.end(), places.begin(), places.end());
    settings.groups.emplace_back(
        groupNode.Add<ObjectPlaceControl>({.objectsInPlaces = places, .controller = controller}));
  }
  art::Eater& bather = AddBather(node, layout);
  auto& board = node.Add<BeachBoard>(std::move(settings));
  Dress(board, bather, camera);
  return board;
}

MiniGameManager& Build(Node& root) {
  Camera& camera = art::AddCamera(root, kShot);
  AddBeach(root);
  auto& game = root.Add<SunBedSortingMiniGameManager>(camera);
  pick_and_place::AddInputContainer(root, camera, pick_and_place::PositionSetType::StaticY);
  auto& controller = root.Add<SunBedSortingController>(SunBedSortingController::Settings{
      .manager = game,
      .miniGameCamera = camera,
      .objectToSortPrefab = MakePepper,
      .ghostMat = {.color = kWhite.WithAlpha(0.45f), .gloss = 0, .glow = 0.5f, .blend = Blend::Alpha},
      .ghostPlaceMat = {.color = art::kYellow.WithAlpha(0.85f), .gloss = 0, .glow = 0.9f, .blend = Blend::Alpha}});
  // Manager and controller refer to each other, so this half of the link has to wait until both
  // exist.
  game.SetController(controller);
  std::vector<Ref<BeachBoard>> boards;
  for (const BeachLayout& layout : BeachLayouts()) {
    // Stays inactive until Init picks it by its position in this list.
    Node& node = root.AddChild("Beach", {.active = false});
    boards.emplace_back(BuildBoard(node, layout, controller, camera));
  }
  controller.SetLevels(std::move(boards));
  return game;
}

void WarmUp() {
  WarmUpBeach();
  Rehearse(Build);
}

}  // namespace

MiniGameTemplate Template() {
  // The variants are counted from the same list that Build makes its boards from, so each variant
  // has a board.
  return {.type = MiniGameTypes::SortPeppers,
          .name = "SunBedSorting",
          .variants = static_cast<int>(BeachLayouts().size()),
          .build = Build,
          .warmUp = WarmUp};
}

}  // namespace zestivo::sun_bed_sorting
