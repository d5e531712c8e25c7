/*
 * Decides which pieces may share a draw call, and regroups a list of them so that each batch is an
 * unbroken stretch of that list.
 */
#include "engine/render/piece.h"

#include <algorithm>

namespace zestivo {

bool HaveSameShape(const Piece& a, const Piece& b) {
  return a.mesh == b.mesh && a.section == b.section && a.poser == b.poser && a.mirrored == b.mirrored &&
         a.material->doubleSided == b.material->doubleSided;
}

bool HaveSameLook(const Piece& a, const Piece& b) {
  const auto shared = [](const Material& m) {
    return std::tie(m.texture, m.uvScale, m.uvOffset, m.gloss, m.blend, m.lit);
  };
  return HaveSameShape(a, b) && a.receivesShadow == b.receivesShadow && shared(*a.material) == shared(*b.material);
}

std::vector<PieceBatch> Batched(std::vector<const Piece*>& pieces, bool (*alike)(const Piece&, const Piece&)) {
  std::ranges::stable_sort(pieces, {}, &Piece::depth);
  std::vector<const Piece*> leaders;
  std::vector<std::vector<const Piece*>> groups;
  for (const Piece* piece : pieces) {
    // Compared with the first piece of each group only, so `alike` must hold between all members
    // once it holds with the leader.
    const size_t group =
        std::ranges::find_if(leaders, [&](const Piece* leader) { return alike(*leader, *piece); }) - leaders.begin();
    if (group == leaders.size()) {
      leaders.push_back(piece);
      groups.emplace_back();
    }
    groups[group].push_back(piece);
  }

  // The groups hold copies of the pointers, so `pieces` can be overwritten here. Adding to it
  // later could leave the batches dangling.
  std::vector<PieceBatch> batches;
  auto next = pieces.begin();
  for (const auto& group : groups) {
    batches.emplace_back(next, group.size());
    next = std::ranges::copy(group, next).out;
  }
  return batches;
}

}  // namespace zestivo
