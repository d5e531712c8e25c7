#pragma once

#include <array>

#include "engine/animation/particle_emitter.h"
#include "game/art/characters/eater.h"
#include "game/minigames/collect_falling_objects/levels.h"

namespace zestivo::collect_falling_objects {

/// The picking line runs from post to post at this height, across the top of the picture.
inline constexpr float kLineY = 15.2f;
inline constexpr float kPostX = 6.3f;
/// The eater's head, above the middle of its cart.
inline constexpr Vec3 kHeadOnCart{0, 4.1f, 0};
inline constexpr float kCatchRadius = 1.45f;

/// The sunny hillside that every layout shares: meadow, hills, clouds, and the two posts with the line between them.
void AddOrchard(Node& root);
/// The rows of pepper trees, the crate and the ladder of one layout.
void AddDecor(Node& level, const Decor& decor);

/// A wicker basket full of produce that hangs from a pulley on the line. Move `pulley` along x; tip `body` about z.
struct BasketRig {
  Ref<Node> pulley;
  Ref<Node> body;
  Ref<Node> mouth;  ///< Its +z points out of the basket.
};
BasketRig AddBasket(Node& level, float drop);

/// Tells what a stream of falling things is made of.
class FallingItems final : public Component {
 public:
  explicit FallingItems(Item item) : _item(item) {}
  Item Kind() const { return _item; }

 private:
  Item _item;
};

/// A stream of one item, poured from the basket's mouth; each falls and tumbles, and stops at the first collider.
ParticleEmitter& AddFallingItems(Node& mouth, Item item);

/// The eater in a little wooden cart. The model is the cart; the target is its invisible twin beside it.
struct Catcher {
  Ref<Node> rig;
  Ref<Node> model;
  Ref<Node> target;
  Ref<Node> catchZone;  ///< With the collider that counts as a catch.
  Ref<art::Eater> eater;
  Ref<Animator> animator;  ///< Cues "Eat", "Puke" and "Cheer".
};
Catcher AddCatcher(Node& level, const art::EaterLook& look, float startX);
/// Where a bite sits on the eater's mouth.
inline constexpr Vec3 kBiteRest{0, 0, 0.3f};
/// What the eater is seen to bite on, between its lips: hidden until a catch pops it in.
Node& AddBite(art::Eater& eater, Item item);
/// The cart's wheels roll and the eater leans as the cart moves, and its eyes follow the lowest falling item.
void AnimateCart(const Catcher& catcher, std::vector<Ref<ParticleEmitter>> falling);

void MakeItemMeshes();

}  // namespace zestivo::collect_falling_objects
