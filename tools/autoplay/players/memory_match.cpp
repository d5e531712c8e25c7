#include <map>

#include "game/minigames/memory_match/memory_match_controller.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

using memory_match::MemoryMatchBlock;
using memory_match::MemoryMatchController;
using memory_match::MemoryMatchLevel;

/// A person glances at the board before each tap, and waits for a card to land before reading it.
constexpr float kLookSeconds = 0.25f;

/// What the player has seen of one game: the pepper on each card that showed its face, by the card's place in the
/// board. It is kept across restarts of the routine, and forgotten when another game begins.
struct Memory {
  Ref<const MiniGameManager> game;
  std::map<int, int> seen;
};

Memory& MemoryOf(const MiniGameManager& game) {
  static Memory memory;
  if (memory.game.Get() != &game) memory = {.game = &game};
  return memory;
}

/// A card shows its face once it has turned over: its face then looks up at the camera.
bool IsFaceUp(const MemoryMatchBlock& block) {
  const Node* pivot = block.GetNode().FindDescendant("Pivot");
  return pivot && (pivot->Up()).y < -0.9f && block.GetNode().LocalScale().x > 0.5f;
}

/// The pepper that a face-up card shows.
int ShownPepper(const MemoryMatchBlock& block) {
  const auto& objects = block.ObjectTypes();
  for (size_t id = 0; id < objects.size(); ++id) {
    if (objects[id]->IsActive() && objects[id]->Parent() == block.GetNode().FindDescendant("Pivot")) {
      return static_cast<int>(id);
    }
  }
  return -1;
}

/// The card to tap: the partner of the card that waits open, or of any card remembered twice, or else one not seen.
int Choose(const std::vector<Ref<MemoryMatchBlock>>& blocks, const std::map<int, int>& seen, RandomStream& whim) {
  std::vector<int> live;
  int open = -1;
  for (int i = 0; i < static_cast<int>(blocks.size()); ++i) {
    if (!blocks[i]->TakesTaps()) continue;
    live.push_back(i);
    if (IsFaceUp(*blocks[i])) open = i;
  }
  const auto partnerOf = [&](int card) {
    for (const int other : live) {
      if (other != card && seen.contains(other) && seen.contains(card) && seen.at(other) == seen.at(card)) return other;
    }
    return -1;
  };
  if (open >= 0) {
    if (const int partner = partnerOf(open); partner >= 0) return partner;
  } else {
    for (const int card : live) {
      if (partnerOf(card) >= 0) return card;
    }
  }
  std::vector<int> unseen;
  for (const int card : live) {
    if (card != open && !seen.contains(card)) unseen.push_back(card);
  }
  if (!unseen.empty()) return unseen[whim.Int(0, static_cast<int>(unseen.size()) - 1)];
  // What it remembers no longer fits the board: it looks again at any other card.
  for (const int card : live) {
    if (card != open) return card;
  }
  return -1;
}

}  // namespace

/// Remembers every face it sees, and turns over the cards it has not seen until it knows where a pair lies.
Routine PlayMemoryMatch(Finger& finger, const MiniGameManager& game) {
  const auto controller = FirstActive<MemoryMatchController>(game.GetNode());
  const MemoryMatchLevel* level = controller ? controller->CurrentLevel() : nullptr;
  if (!level) {
    co_await NextFrame();
    co_return;
  }
  Memory& memory = MemoryOf(game);
  const auto& blocks = level->Blocks();
  for (int i = 0; i < static_cast<int>(blocks.size()); ++i) {
    if (IsFaceUp(*blocks[i])) memory.seen[i] = ShownPepper(*blocks[i]);
  }
  const int card = Choose(blocks, memory.seen, finger.Whim());
  if (card < 0) {
    co_await NextFrame();
    co_return;
  }
  co_await Seconds(kLookSeconds + finger.Whim().Range(0, 0.15f));
  if (!blocks[card]->TakesTaps()) co_return;
  const Node& node = blocks[card]->GetNode();
  if (const std::optional<Vec2> point = ClearPointNear(OnScreen(game, node), node, 40)) co_await finger.Tap(*point);
  // The card turns over, and the next look reads it.
  co_await Seconds(0.45f);
}

}  // namespace zestivo::autoplay
