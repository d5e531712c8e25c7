#include "game/minigames/memory_match/template.h"

#include <algorithm>

#include "game/art/characters/eater.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/celebration.h"
#include "game/art/effects/streams.h"
#include "game/art/scenery/stage.h"
#include "game/minigames/memory_match/game_room.h"
#include "game/minigames/memory_match/memory_match_minigame_manager.h"
#include "game/minigames/shared/rehearsal.h"

namespace zestivo::memory_match {
namespace {

constexpr art::Shot kShot{.from = {0, 11.6f, -9.2f}, .at = {0, 0.6f, 1.9f}, .fieldOfView = 44};

int PairsOf(const Layout& layout) { return std::ranges::max(layout.ids) + 1; }

MemoryMatchLevel& BuildLevel(Node& level, const Layout& layout) {
  Node& table = level.AddChild("Table", {.scale = Vec3(layout.scale)});
  AddMat(table, layout);
  const int pairs = PairsOf(layout);
  const std::vector<Vec3> places = CardPlaces(layout);
  std::vector<Ref<MemoryMatchBlock>> blocks;
  Node& board = table.AddChild("Board", {.position = {0, 0.15f, 0}});
  for (size_t i = 0; i < places.size(); ++i) {
    blocks.emplace_back(&AddCard(board, layout.card, layout.ids[i], pairs, places[i]));
  }
  const Character eater = AddCharacter(level, layout.eater, pairs);
  // The eater looks at each card that turns over, and frowns at a wrong pair.
  art::Eater& face = *eater.eater;
  for (const Ref<MemoryMatchBlock>& block : blocks) {
    block->BlockAnimator().StateEntered.Connect(face, [&face, &card = block->GetNode()](const std::string& state) {
      if (state == "Opening") face.Watch(card);
    });
  }
  if (auto* controller = level.FindInParents<MemoryMatchController>()) {
    controller->Mismatched.Connect(face,
                                   [&face](MemoryMatchBlock&, MemoryMatchBlock&) { face.React(art::Mood::Sad, 0.9f); });
  }
  return level.Add<MemoryMatchLevel>(MemoryMatchLevel::Settings{
      .blocks = std::move(blocks), .characterAnimator = eater.animator, .animatorSelectedTransforms = eater.held});
}

MiniGameManager& Build(Node& root) {
  Camera& camera = art::AddCamera(root, kShot);
  AddGameRoom(root);

  Node& target = root.AddChild("Snack", {.position = kSnackPoint});
  Node& finish = root.AddChild("FinishParticles", {.position = kEaterSeat + Vec3(0, 0.4f, -0.6f), .active = false});
  art::AddSparkles(finish, {.scale = 2.4f});

  MemoryMatchController::Settings settings{
      .camera = camera, .finalTargetPoint = target, .finishParticleObject = finish};
  for (const Layout& layout : Layouts()) {
    settings.levels.push_back(
        {"Level", [&layout](Node& level) -> MemoryMatchLevel& { return BuildLevel(level, layout); }});
  }
  Node& rules = root.AddChild("MemoryMatch");
  auto& controller = rules.Add<MemoryMatchController>(std::move(settings));
  controller.Won.Connect(camera, [&camera, &rules] {
    art::CelebrateWin(camera);
    art::BurstConfetti(rules, {0, 1.5f, 0}, {.scale = 3});
  });
  controller.Matched.Connect(rules, [&rules](MemoryMatchBlock& first, MemoryMatchBlock& second) {
    for (const MemoryMatchBlock* block : {&first, &second}) {
      art::BurstSparkles(rules, block->GetNode().Position() + Vec3(0, 0.3f, 0), {.scale = 0.8f});
    }
  });
  return root.Add<MemoryMatchMinigameManager>({.controller = controller});
}

void WarmUp() {
  MakeCardPictures();
  Rehearse(Build, [](Node& stage) {
    for (const Layout& layout : Layouts()) BuildLevel(stage.AddChild("Level"), layout);
  });
}

}  // namespace

MiniGameTemplate Template() {
  return {.type = MiniGameTypes::MemoryMatch,
          .name = "MemoryMatch",
          .variants = static_cast<int>(Layouts().size()),
          .lighting = {.customShadowDistance = 30},
          .build = Build,
          .warmUp = WarmUp};
}

}  // namespace zestivo::memory_match
