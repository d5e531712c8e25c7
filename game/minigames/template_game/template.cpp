/*
 * Sets up a kitchen with one pepper and connects the tapping rules to its look. RipeningPepper
 * does the counting and raises Ripened, and ShowStage answers by changing the mesh. The colour
 * table sets the length of the game, as the number of stages is taken from it.
 */
#include "game/minigames/template_game/template.h"

#include "engine/animation/tween.h"
#include "engine/physics/colliders.h"
#include "engine/render/mesh_renderer.h"
#include "game/art/food/peppers.h"
#include "game/art/model.h"
#include "game/art/props/kitchenware.h"
#include "game/art/scenery/stage.h"
#include "game/art/textures.h"
#include "game/minigames/template_game/ripening_pepper.h"
#include "game/minigames/template_game/template_mini_game_manager.h"

namespace zestivo::template_game {
namespace {

constexpr Color kStageColors[] = {art::kGreen, art::kYellow, art::kOrange, art::kRed};
// Stage 0 is the unripe start, so four colours make three taps.
constexpr int kLastStage = std::ssize(kStageColors) - 1;

// The stage indexes the colour table directly and must lie between 0 and kLastStage.
MeshPtr PepperAtStage(int stage) {
  return art::PepperMesh({art::PepperKind::Bell, kStageColors[stage], art::Detail::Hero});
}

MeshPtr PlateMesh() {
  return art::CachedMesh([] { return art::Plate(); });
}

void AddKitchen(Node& root) {
  art::AddFloor(root, {.texture = art::Gingham(art::kPorcelain, art::kPink), .tile = 0.8f});
  art::AddWall(root, {.texture = art::WallTiles(art::kMint, art::kPorcelain), .center = {0, 0, 2.5f}});
  art::AddModel(root, "Plate", PlateMesh());
}

void ShowStage(Node& model, int stage) {
  model.Get<MeshRenderer>().SetMesh(PepperAtStage(stage));
  // The new mesh starts squashed and springs back to full size, which makes the change read as a
  // pop.
  model.SetLocalScale({1.3f, 0.7f, 1.3f});
  Tween::Scale(model, kOne, 0.3f).Eased(Ease::OutBack);
}

void AddPepper(Node& root, MiniGameManager& game) {
  Node& pepper = root.AddChild("Pepper", {.position = {0, 0.65f, 0}});
  Node& model = art::AddModel(pepper, "Model", PepperAtStage(0));
  pepper.Add<SphereCollider>({.radius = 0.9f});

  // Sharing kLastStage with the rules keeps the stages they raise within the colour table.
  auto& rules = pepper.Add<RipeningPepper>({.game = game, .stages = kLastStage});
  rules.Ripened.Connect(model, [&model](int stage) { ShowStage(model, stage); });
}

MiniGameManager& Build(Node& root) {
  Camera& camera = art::AddCamera(root, {.from = {0, 3.2f, -5.2f}, .at = {0, 0.8f, 0}});
  AddKitchen(root);

  // The manager has to exist before the pepper, whose rules score and finish through it.
  auto& game = root.Add<TemplateMiniGameManager>({.camera = camera});
  AddPepper(root, game);
  return game;
}

void WarmUp() {
  PlateMesh();
  // The bound is inclusive, so the ripe mesh is asked for too.
  for (int stage = 0; stage <= kLastStage; ++stage) PepperAtStage(stage);
}

}  // namespace

MiniGameTemplate Template() {
  return {
      .type = MiniGameTypes::BlendGame, .name = "TemplateMiniGame", .variants = 1, .build = Build, .warmUp = WarmUp};
}

}  // namespace zestivo::template_game
