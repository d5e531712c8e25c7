#include "game/minigames/shared/pick_and_place/sorting_board.h"

#include <algorithm>
#include <map>
#include <optional>

namespace zestivo::pick_and_place {
namespace {

using Targets = std::vector<int>;

/// How many pieces already lie in the group meant for their kind; -1 when a locked group is meant for another.
int Score(const SortingBoard& board, const Targets& targets) {
  int score = 0;
  for (int place = 0; place < std::ssize(board.pieces); ++place) {
    const int target = targets[board.GroupOf(place)];
    if (board.IsLocked(place) && target != board.pieces[place]) return -1;
    score += board.pieces[place] != SortingBoard::kEmpty && board.pieces[place] == target;
  }
  return score;
}

/// The kind that each group is to end with: the fill that leaves the most pieces where they are. The one given keeps
/// its place while nothing does better, so that a plan does not wander between equal ones.
Targets BestTargets(const SortingBoard& board, const Targets& current) {
  std::map<int, int> counts;
  for (const int kind : board.pieces) {
    if (kind != SortingBoard::kEmpty) ++counts[kind];
  }
  Targets labels;
  for (const auto& [kind, count] : counts) {
    if (count % board.groupSize != 0) return {};
    labels.insert(labels.end(), count / board.groupSize, kind);
  }
  if (std::ssize(labels) > board.Groups()) return {};
  labels.resize(board.Groups(), SortingBoard::kEmpty);
  std::ranges::sort(labels);
  Targets best = current;
  int bestScore = current.empty() ? -1 : Score(board, current);
  do {
    const int score = Score(board, labels);
    if (score > bestScore) {
      bestScore = score;
      best = labels;
    }
  } while (std::ranges::next_permutation(labels).found);
  return bestScore < 0 ? Targets{} : best;
}

int FreePlaceIn(const SortingBoard& board, int group) {
  for (int place = group * board.groupSize; place < (group + 1) * board.groupSize; ++place) {
    if (board.pieces[place] == SortingBoard::kEmpty) return place;
  }
  return -1;
}

/// A piece that is out of its group goes to it; if that is full, one of the group's strangers makes room first.
std::optional<std::pair<int, int>> NextMove(const SortingBoard& board, const Targets& targets) {
  const auto isStranger = [&](int place) {
    return board.pieces[place] != SortingBoard::kEmpty && targets[board.GroupOf(place)] != board.pieces[place] &&
           !board.IsLocked(place);
  };
  const int places = static_cast<int>(board.pieces.size());
  for (int from = 0; from < places; ++from) {
    if (!isStranger(from)) continue;
    for (int group = 0; group < board.Groups(); ++group) {
      const int to = targets[group] == board.pieces[from] ? FreePlaceIn(board, group) : -1;
      if (to >= 0) return std::pair(from, to);
    }
  }
  for (int from = 0; from < places; ++from) {
    if (!isStranger(from)) continue;
    for (int to = 0; to < places; ++to) {
      if (board.pieces[to] == SortingBoard::kEmpty && board.GroupOf(to) != board.GroupOf(from)) {
        return std::pair(from, to);
      }
    }
  }
  return std::nullopt;
}

}  // namespace

bool SortingBoard::IsFilled(int group) const {
  const int first = pieces[group * groupSize];
  for (int place = group * groupSize; place < (group + 1) * groupSize; ++place) {
    if (pieces[place] == kEmpty || pieces[place] != first) return false;
  }
  return true;
}

bool SortingBoard::IsComplete(int group) const {
  const auto begin = pieces.begin() + group * groupSize;
  return std::all_of(begin, begin + groupSize, [](int kind) { return kind == kEmpty; }) || IsFilled(group);
}

bool SortingBoard::CanMove(int from, int to) const {
  return pieces[from] != kEmpty && pieces[to] == kEmpty && !IsLocked(from);
}

void SortingBoard::Move(int from, int to) { std::swap(pieces[from], pieces[to]); }

bool SortingBoard::IsWon() const {
  for (int group = 0; group < Groups(); ++group) {
    if (!IsComplete(group)) return false;
  }
  return true;
}

std::vector<std::pair<int, int>> SortingBoard::Solution() const {
  SortingBoard board = *this;
  std::vector<std::pair<int, int>> moves;
  Targets targets;
  // Each pair of moves puts at least one piece in its group for good, so this is more than enough.
  const size_t most = 4 * pieces.size();
  while (!board.IsWon() && moves.size() < most) {
    targets = BestTargets(board, targets);
    if (targets.empty()) return {};
    const std::optional<std::pair<int, int>> move = NextMove(board, targets);
    if (!move) return {};
    board.Move(move->first, move->second);
    moves.push_back(*move);
  }
  return board.IsWon() ? moves : std::vector<std::pair<int, int>>{};
}

std::vector<int> SortingBoard::Canonical() const {
  std::vector<int> canonical = pieces;
  for (int group = 0; group < Groups(); ++group) {
    std::sort(canonical.begin() + group * groupSize, canonical.begin() + (group + 1) * groupSize);
  }
  return canonical;
}

}  // namespace zestivo::pick_and_place
