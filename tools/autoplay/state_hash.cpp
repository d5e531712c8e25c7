/*
 * Folds a tree into one number, each node before its children and the children in order, so
 * reordering differing siblings changes the sequence that is hashed.
 */
#include "tools/autoplay/state_hash.h"

#include <span>

namespace zestivo::autoplay {
namespace {

// The 64-bit Fowler-Noll-Vo hash, variant 1a.
constexpr uint64_t kBasis = 0xCBF29CE484222325;
constexpr uint64_t kPrime = 0x100000001B3;

template <class T>
void Mix(uint64_t& hash, const T& value) {
  for (const std::byte byte : std::as_bytes(std::span(&value, 1))) hash = (hash ^ static_cast<uint64_t>(byte)) * kPrime;
}

void MixTree(uint64_t& hash, const Node& node) {
  Mix(hash, node.IsActive());
  Mix(hash, node.LocalPosition());
  Mix(hash, node.LocalRotation());
  Mix(hash, node.LocalScale());
  // Without the count, a chain of three like nodes and a parent with two like children would feed
  // in the same bytes.
  Mix(hash, node.ChildCount());
  for (int i = 0; i < node.ChildCount(); ++i) MixTree(hash, node.Child(i));
}

}  // namespace

uint64_t StateHash(const Node& root) {
  uint64_t hash = kBasis;
  MixTree(hash, root);
  return hash;
}

}  // namespace zestivo::autoplay
