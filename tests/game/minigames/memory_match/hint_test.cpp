/*
 * Checks on small hand-made boards which level an index picks and which cards the hint pulses.
 * Start turns each list of pepper ids into a level and waits until the input delay is over; Pulsed
 * then runs frames and collects the cards that grow. Lists made by hand allow three cards of a
 * kind or a card without a partner.
 */
#include "game/art/scenery/stage.h"
#include "game/minigames/memory_match/cards.h"
#include "game/minigames/memory_match/memory_match_controller.h"
#include "tests/support/engine_test.h"

namespace zestivo::memory_match {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A bare board of cards in a row, with the given peppers, and a plain eater.
class MemoryMatchBoardTest : public EngineTest {
 protected:
  MemoryMatchController& Start(const std::vector<std::vector<int>>& boards, int levelIndex) {
    // One game at a time: the last one's cards would cover this one's.
    if (_game) _game->Destroy();
    RunFrames();
    // The root stays inactive until the controller has its settings, and Init comes after
    // activation.
    Node& root = Scene::AddNode("Game", {.active = false});
    _game = root;
    MemoryMatchController::Settings settings{.camera = art::AddCamera(root, {.from = {0, 10, -4}, .at = kZero}),
                                             .finalTargetPoint = root.AddChild("Target"),
                                             .finishParticleObject = root.AddChild("Finish", {.active = false})};
    for (const std::vector<int>& ids : boards) {
      settings.levels.push_back(
          {"Level", [ids](Node& level) -> MemoryMatchLevel& {
             std::vector<Ref<MemoryMatchBlock>> blocks;
             for (size_t i = 0; i < ids.size(); ++i) {
               blocks.emplace_back(&AddCard(level, {}, ids[i], 3, {1.2f * i, 0, 0}));
             }
             auto& eater = level.AddChild("Eater").Add<Animator>();
             eater.AddState("Idle");
             return level.Add<MemoryMatchLevel>(
                 {.blocks = std::move(blocks),
                  .characterAnimator = eater,
                  .animatorSelectedTransforms = {level.AddChild("A"), level.AddChild("B"), level.AddChild("C")}});
           }});
    }
    auto& controller = root.AddChild("Rules").Add<MemoryMatchController>(std::move(settings));
    root.SetActive(true);
    controller.Init(levelIndex);
    RunSeconds(MemoryMatchController::kInputDelay + 0.1);
    return controller;
  }

  /// The cards that pulse over the next 125 frames.
  std::vector<int> Pulsed(const MemoryMatchController& controller) {
    std::vector<int> cards;
    const auto& blocks = controller.CurrentLevel()->Blocks();
    for (int frame = 0; frame < 125; ++frame) {
      RunFrames();
      for (int i = 0; i < static_cast<int>(blocks.size()); ++i) {
        // Cards are listed in the order they first pulse, the lower index first within a frame,
        // and each only once.
        if (blocks[i]->GetNode().LocalScale().x > 1.05f && std::ranges::find(cards, i) == cards.end()) {
          cards.push_back(i);
        }
      }
    }
    return cards;
  }

 private:
  Ref<Node> _game;
};

TEST_F(MemoryMatchBoardTest, TheLevelIndexWrapsRoundTheBoards) {
  // Three boards and index 5 give 5 % 3 = 2, the board with six cards.
  const MemoryMatchController& controller = Start({{0, 0}, {0, 1, 0, 1}, {0, 1, 2, 0, 1, 2}}, 5);
  EXPECT_EQ(controller.CurrentLevel()->Blocks().size(), 6u);
}

TEST_F(MemoryMatchBoardTest, TheHintPulsesTheFirstCardWithItsLastPartner_OrAloneWithoutOne) {
  EXPECT_THAT(Pulsed(Start({{0, 1, 0, 1}}, 0)), ElementsAre(0, 2));
  // Card 0 matches both 2 and 3 here, and the last match is the one that pulses.
  EXPECT_THAT(Pulsed(Start({{0, 1, 0, 0}}, 0)), ElementsAre(0, 3));
  EXPECT_THAT(Pulsed(Start({{0, 1, 1}}, 0)), ElementsAre(0));
  EXPECT_THAT(Pulsed(Start({{0}}, 0)), IsEmpty());
}

}  // namespace
}  // namespace zestivo::memory_match
