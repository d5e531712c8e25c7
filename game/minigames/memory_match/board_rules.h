#pragma once

#include <cstdint>
#include <span>

namespace zestivo::memory_match {

/// The board as the rules see it between taps, with the cards numbered in the level's order: which are left, and
/// which one waits open. It holds at most 32 cards.
struct BoardState {
  uint32_t remaining = 0;
  int open = -1;

  bool IsWon() const { return remaining == 0; }
  bool operator==(const BoardState&) const = default;
};

inline BoardState StartOf(std::span<const int> ids) {
  return {.remaining = ids.size() >= 32 ? ~0u : (1u << ids.size()) - 1};
}

/// A tap on a card once the board takes input again: a card that waits open closes, a second card is compared with
/// it, and a pair leaves the board. A card that has left takes no tap.
inline BoardState Tap(std::span<const int> ids, BoardState state, int card) {
  if ((state.remaining & (1u << card)) == 0) return state;
  if (state.open == card) return {state.remaining, -1};
  if (state.open < 0) return {state.remaining, card};
  if (ids[state.open] == ids[card]) state.remaining &= ~((1u << state.open) | (1u << card));
  return {state.remaining, -1};
}

}  // namespace zestivo::memory_match
