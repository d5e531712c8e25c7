#include "game/minigames/sort_peppers/template.h"

#include "engine/physics/colliders.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/celebration.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/minigames/shared/rehearsal.h"
#include "game/minigames/sort_peppers/greenhouse.h"
#include "game/minigames/sort_peppers/puzzle_vegie_sort_mini_game_manager.h"

namespace zestivo::sort_peppers {
namespace {

using art::CachedMesh;
using art::Ellipsoid;
using art::kMatte;
using art::kSand;
using art::Torus;
using pick_and_place::PieceOptions;
using pick_and_place::SortingBoard;

constexpr art::Shot kShot{.from = {0, 12.5f, -9.0f}, .at = {0, -0.6f, 2.4f}, .fieldOfView = 44};
/// Where a vegetable rests: on the straw at the crate's floor.
constexpr float kRestHeight = 0.12f;
constexpr Vec3 kVegetableBox{0.6f, 0.9f, 0.6f};
constexpr float kModelScale = 0.95f;
constexpr PieceOptions kOptions{
    .lift = PieceOptions::Lift::SetTo, .liftHeight = 0.45f, .occupyAtClaim = false, .seatOnFirstEntry = true};

/// A bounce of the straw nest when a vegetable lands in it.
Animator& AddNestBounce(Node& nest) {
  auto& animator = nest.Add<Animator>();
  animator.AddState("Idle");
  animator
      .AddState("Place",
                Clip(0.35f).Scale(nest, Curve({{0, 1}, {0.1f, 1.25f, Ease::OutQuad}, {0.35f, 1, Ease::OutBack}})))
      .Then("Idle");
  animator.AnyState().OnTrigger("Place", "Place");
  return animator;
}

ObjectPlace& AddPlace(Node& level, Vec3 at) {
  Node& node = level.AddChild("Place", {.position = at});
  // Flat and low: a vegetable's own box stands well above it, so a touch finds the vegetable first.
  node.Add<BoxCollider>({.size = {0.7f, 0.3f, 0.7f}, .center = {0, 0.1f, 0}, .trigger = true});
  Node& anchor = node.AddChild("Anchor", {.position = {0, kRestHeight, 0}});
  Node& nest = art::AddTrim(node, "Nest", CachedMesh([] {
                              return Ellipsoid({0.55f, 0.07f, 0.55f}, 12).Painted(kSand.Darker(0.05f), kMatte);
                            }),
                            {.position = {0, 0.1f, 0}});
  Node& ring = art::AddTrim(node, "Ring", CachedMesh([] { return Torus(0.6f, 0.07f, 28, 6).Painted(kWhite); }),
                            {.position = {0, 0.2f, 0}, .active = false}, {.glow = 0.8f});
  return node.Add<ObjectPlace>({.anchor = anchor, .highlight = ring, .feedback = AddNestBounce(nest)});
}

ObjectToSort& AddVegetable(Node& level, int kind, Vec3 at, float turn) {
  Node& node = level.AddChild("Vegetable", {.position = at});
  node.Add<BoxCollider>({.size = kVegetableBox, .center = {0, 0.5f, 0}, .trigger = true});
  Node& model = node.AddChild("Model");
  art::AddModel(model, "Pepper", VegetableModel(kind),
                {.position = {0, 0.5f, 0}, .euler = {0, turn, 0}, .scale = Vec3(kind == 2 ? 0.85f : kModelScale)});
  return node.Add<ObjectToSort>({.model = model, .kind = kind, .options = kOptions});
}

/// Each vegetable hops from its place into the basket, one after another, and sinks into it.
Animator& AddMover(Node& level, const std::vector<Vec3>& places, std::vector<Ref<Node>>& carriers) {
  Node& mover = level.AddChild("Mover");
  Clip clip(2.2f);
  for (int i = 0; i < std::ssize(places); ++i) {
    Node& carrier = mover.AddChild("Carrier", {.position = places[i]});
    carriers.emplace_back(carrier);
    const float start = 0.08f * i;
    const Vec3 from = places[i];
    const Vec3 into = kBasketAt + Vec3(0.25f * ((i % 3) - 1), 0.45f, 0.2f * ((i % 2) * 2 - 1));
    const Vec3 top = Lerp(from, into, 0.5f) + Vec3(0, 2.4f, 0);
    clip.Position(carrier,
                  {{0, from}, {start, from}, {start + 0.28f, top, Ease::OutQuad}, {start + 0.56f, into, Ease::InQuad}});
    clip.Scale(carrier, Curve({{0, 1}, {start + 0.4f, 1}, {start + 0.56f, 0.75f}}));
    if (i % 4 == 3)
      clip.Call(start + 0.56f, [&level] { art::BurstSparkles(level, kBasketAt + Vec3(0, 1, 0), {.scale = 0.8f}); });
  }
  auto& animator = mover.Add<Animator>();
  animator.AddState("Idle");
  animator.AddState("Finish", clip);
  animator.AnyState().OnTrigger("Finish", "Finish");
  return animator;
}

/// The hand carries the vegetable of the first move that sorts the crates to where it goes.
EasyTutorialHandler& AddTutorial(Node& level, const Layout& layout, Camera& camera,
                                 const std::vector<Ref<Node>>& byPlace, const std::vector<Ref<ObjectPlace>>& places) {
  SortingBoard board{.groupSize = kPlacesPerCrate};
  for (const CrateLayout& crate : layout.crates) {
    for (const char letter : crate.peppers) board.pieces.push_back(KindOfLetter(letter));
  }
  const auto [from, to] = board.Solution().front();
  return level.Add<EasyTutorialHandler>({.tutorialPhases = {{camera, HandActionTypes::Drag, byPlace[from],
                                                             places[to]->Anchor(), LoopTypes::Normal, 0.9f}}});
}

void Dress(SortingLevel& level, art::Eater& gardener, Camera& camera) {
  for (const Ref<ObjectToSort>& vegetable : level.Vegetables) {
    vegetable->Pressed.Connect(gardener, [&gardener, node = Ref(vegetable->GetNode())] { gardener.Watch(node); });
    vegetable->Released.Connect(gardener, [&level](ObjectPlace& place) {
      art::PopRing(level.GetNode(), place.Anchor().Position() + Vec3(0, 0.15f, 0), kWhite, {.scale = 0.6f});
    });
  }
  PuzzleVegieSortController& controller = *PuzzleVegieSortController::Instance;
  controller.GroupFilled.Connect(gardener, [&level, &gardener](const ObjectPlaceGroup& group) {
    if (!level.GetNode().IsActiveInScene()) return;
    Vec3 middle{0};
    for (const Ref<ObjectPlace>& place : group.ObjectPlaceTriggers) middle += place->Anchor().Position();
    art::BurstSparkles(level.GetNode(), middle / 4.0f + Vec3(0, 0.8f, 0), {.scale = 1.3f});
    gardener.React(art::Mood::Cheering, 1.2f);
  });
  controller.Won.Connect(gardener, [&level, &gardener, &camera] {
    if (!level.GetNode().IsActiveInScene()) return;
    gardener.SetMood(art::Mood::Cheering);
    art::CelebrateWin(camera);
  });
}

SortingLevel& BuildLevel(Node& level, const Layout& layout, Camera& camera) {
  SortingLevel::Settings settings;
  std::vector<Ref<ObjectPlace>> places;
  std::vector<Ref<Node>> byPlace;
  std::vector<Vec3> spots;
  int count = 0;
  for (const CrateLayout& crate : layout.crates) {
    AddCrate(level, crate);
    ObjectPlaceGroup& group = settings.groups.emplace_back();
    const std::vector<Vec3> cratePlaces = PlacesOf(crate);
    for (int i = 0; i < kPlacesPerCrate; ++i, ++count) {
      ObjectPlace& place = AddPlace(level, cratePlaces[i]);
      group.ObjectPlaceTriggers.emplace_back(place);
      places.emplace_back(place);
      spots.push_back(cratePlaces[i]);
      const int kind = KindOfLetter(crate.peppers.at(i));
      if (kind == 0) {
        byPlace.emplace_back();
        continue;
      }
      // Tossed in a little off the middle: each finds its place at the first step.
      const Vec3 tossed =
          cratePlaces[i] + Vec3(0.12f * ((count % 3) - 1), kRestHeight + 0.05f, 0.1f * ((count % 2) * 2 - 1));
      ObjectToSort& vegetable = AddVegetable(level, kind, tossed, 25.0f * ((count % 3) - 1) + (kind == 2 ? 90 : 0));
      settings.vegetables.emplace_back(vegetable);
      byPlace.emplace_back(vegetable.GetNode());
    }
  }
  art::Eater& gardener = AddGardener(level, layout);
  Animator& cheer = art::AddCues(gardener, {{"Finish", art::Mood::Cheering, kInfinity}});
  AddBasket(level);
  std::vector<Ref<Node>> carriers;
  Animator& mover = AddMover(level, spots, carriers);
  level.Add<FinishAnimationOrganizer>(
      {.finishCharacterAnimator = cheer, .objectMoverAnimator = mover, .animationParentTransformsInOrder = carriers});
  settings.tutorial = AddTutorial(level, layout, camera, byPlace, places);
  auto& sorting = level.Add<SortingLevel>(std::move(settings));
  Dress(sorting, gardener, camera);
  return sorting;
}

MiniGameManager& Build(Node& root) {
  Camera& camera = art::AddCamera(root, kShot);
  AddGreenhouse(root);
  auto& game = root.Add<PuzzleVegieSortMiniGameManager>(camera);
  PuzzleVegieSortController::Settings settings{
      .manager = game,
      .camera = camera,
      .inputContainer = pick_and_place::AddInputContainer(root, camera, pick_and_place::PositionSetType::StaticY)};
  auto& controller = root.Add<PuzzleVegieSortController>(settings);
  game.SetController(controller);
  std::vector<Ref<SortingLevel>> levels;
  for (const Layout& layout : Layouts()) {
    Node& level = root.AddChild("Level", {.active = false});
    levels.emplace_back(BuildLevel(level, layout, camera));
  }
  controller.SetLevels(std::move(levels));
  return game;
}

// Each layout's gardener has a look of its own, and a head is costly to make.
void WarmUp() { Rehearse(Build); }

}  // namespace

MiniGameTemplate Template() {
  return {.type = MiniGameTypes::SortPeppers,
          .name = "SortPeppers",
          .variants = static_cast<int>(Layouts().size()),
          .build = Build,
          .warmUp = WarmUp};
}

}  // namespace zestivo::sort_peppers
