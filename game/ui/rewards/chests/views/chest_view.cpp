/*
 * Builds the two kinds of chest from one rig of nodes, and the clips that move it. A shut chest
 * loops through an inviting hop; the trigger "Open" switches it to the bursting clip, which waits
 * for the key, throws the lid back, and then sends the event "Opened", on which the chest pays.
 * The behaviour reaches the text, the animator and the event detector through the settings that
 * Animate returns.
 */
#include "game/ui/rewards/chests/views/chest_view.h"

#include "engine/animation/animator.h"
#include "engine/physics/colliders.h"
#include "engine/ui/text_3d.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/effects/streams.h"
#include "game/art/model.h"
#include "game/art/palette.h"
#include "game/art/props/treasure.h"
#include "game/framework/utilities/anim_event_trigger_detector.h"
#include "game/ui/rewards/chests/chest_behaviour.h"
#include "game/ui/rewards/chests/rewarded_chest_behaviour.h"
#include "game/ui/rewards/chests/views/chest_models.h"

namespace zestivo {
namespace {

using namespace art;

constexpr Timeline kUnscaled = Timeline::Unscaled;
constexpr Color kChestWood = Color::Hex(0xE23328);
constexpr float kPolish = 0.05f;

// References to the nodes that the clips move. The rig itself is gone once the chest is built, so
// a callback that runs later must capture a node and not the rig.
struct ChestRig {
  Node& root;
  Node& body;
  Node& lid;
  Node& hoard;
  Node& amount;
  Node& lure;  ///< Shows only while the chest is shut.
};

ChestRig AddRig(Node& parent, std::string name, Color wood) {
  Node& root = parent.AddChild(std::move(name));
  // The collider sits on the root, which the clips leave alone, so the area to tap stays put while
  // the body hops.
  root.Add<BoxCollider>({.size = {2.2f, 1.6f, 1.5f}, .center = {0, 0.75f, 0}, .trigger = true});
  // The colour goes in beside the builder because the mesh depends on it: chests of one colour can
  // share a mesh, and the red and purple ones must not.
  Node& body = AddModel(root, "Body", CachedMesh([&] { return ChestBody(wood); }, wood), {}, {.glow = kPolish});
  // As a child of the body the lid follows each hop, and from its place at the hinge it needs only
  // a rotation to open.
  Node& lid = AddModel(body, "Lid", CachedMesh([&] { return ChestLid(wood); }, wood), {.position = kChestHinge},
                       {.glow = kPolish});
  Node& hoard = AddTrim(body, "Hoard", CachedMesh([] { return ChestHoard(); }), {.active = false}, {.glow = 0.5f});
  // Shade on the chests would hardly show, and costs a good part of the frame in software.
  for (MeshRenderer* part : body.FindAllInTree<MeshRenderer>()) part->ReceivesShadow = false;
  Node& amount = root.AddChild("Amount", {.active = false});
  amount.Add<Text3D>({.style = {.size = 0.85f, .outline = 0.13f, .shadow = 0.05f}, .facesCamera = true, .onTop = true});
  // The lure starts as an empty node. Only the rewarded chest hangs something on it, but the
  // bursting clip can treat both kinds alike.
  return {root, body, lid, hoard, amount, root.AddChild("Lure")};
}

/// It rests, then hops and rattles its lid as if something wanted out.
Clip Inviting(const ChestRig& chest, float rest) {
  // Shifts every key by the rest, which also lengthens the loop. A rest of 0.67 s gives a cycle of
  // 2.47 s, so chests with different rests drift apart instead of repeating one offset.
  const auto at = [rest](float seconds) { return rest + seconds; };
  Clip clip(at(1.8f));
  clip.Scale(chest.body, {{at(0), kOne},
                          {at(0.12f), {1.08f, 0.88f, 1.08f}, Ease::OutQuad},
                          {at(0.26f), {0.95f, 1.1f, 0.95f}, Ease::OutQuad},
                          {at(0.8f), kOne, Ease::OutElastic}});
  // The jump starts at 0.12 s, when the squash is deepest, and lands at 0.44 s.
  clip.Position(chest.body,
                {{at(0.12f), kZero}, {at(0.28f), kUp * 0.2f, Ease::OutQuad}, {at(0.44f), kZero, Ease::InQuad}});
  clip.Euler(chest.body,
             {{at(0.12f), kZero}, {at(0.24f), {0, 0, 6}}, {at(0.38f), {0, 0, -5}}, {at(0.6f), kZero, Ease::OutBack}});
  // The lid starts 0.08 s after the body leaves the ground, which makes it look loose.
  clip.Euler(chest.lid,
             {{at(0.2f), kZero}, {at(0.36f), {12, 0, 0}, Ease::OutQuad}, {at(0.65f), kZero, Ease::OutBounce}});
  return clip.Looping();
}

void SpillCoins(Node& chest) {
  const Vec3 mouth = chest.ToWorld({0, 1.1f, -0.3f});
  // Two throws of coins: one goes almost straight up, and a smaller one leans further out of the
  // chest's front.
  BurstCoins(chest, mouth, {.scale = 1.6f, .direction = Normalized(Vec3(0, 1, -0.2f)), .timeline = kUnscaled});
  BurstCoins(chest, mouth, {.scale = 1, .direction = Normalized(Vec3(0, 1, -0.6f)), .timeline = kUnscaled});
  BurstSparkles(chest, mouth + kBack, {.scale = 1.5f, .timeline = kUnscaled});
  PopRing(chest, mouth, kCoin.Lighter(0.4f), {.scale = 2.4f, .timeline = kUnscaled});
}

/// It crouches while the key arrives, then leaps as the lid flies back.
Clip Bursting(const ChestRig& chest) {
  // The burst is tied to the key's flight, so a longer flight delays everything below by the same
  // amount. With 0.3 s the clip lasts 1.1 s.
  constexpr float kBurst = kUnlockSeconds;
  Clip clip(kBurst + 0.8f);
  clip.Scale(chest.body, {{0, {1.06f, 0.92f, 1.06f}},
                          {kBurst, {1.18f, 0.72f, 1.18f}, Ease::OutQuad},
                          {kBurst + 0.08f, {0.9f, 1.25f, 0.9f}},
                          {kBurst + 0.8f, kOne, Ease::OutElastic}});
  clip.Position(
      chest.body,
      {{kBurst, kZero}, {kBurst + 0.14f, kUp * 0.4f, Ease::OutQuad}, {kBurst + 0.45f, kZero, Ease::OutBounce}});
  // The lid overshoots to 135 degrees and settles at 124.
  clip.Euler(
      chest.lid,
      {{kBurst, kZero}, {kBurst + 0.1f, {135, 0, 0}, Ease::OutQuad}, {kBurst + 0.7f, {124, 0, 0}, Ease::OutBounce}});
  // Hoard and amount appear at the very moment the lure vanishes; the keys at 0 hold the shut look
  // until then.
  clip.Active(chest.hoard, {{0, false}, {kBurst, true}});
  clip.Scale(chest.lure, Curve{{0, 1}, {kBurst, 0, Ease::InBack}}).Active(chest.lure, {{0, true}, {kBurst, false}});
  clip.Active(chest.amount, {{0, false}, {kBurst, true}});
  clip.Scale(chest.amount,
             Curve{{kBurst, 0}, {kBurst + 0.25f, 1.45f, Ease::OutBack}, {kBurst + 0.8f, 1, Ease::InOutSine}});
  // The amount leaps above the open chest, then sinks to the front where the keyhole is.
  clip.Position(
      chest.amount,
      {{kBurst, kUp}, {kBurst + 0.25f, kUp * 1.9f, Ease::OutQuad}, {kBurst + 0.8f, kKeyholePlace, Ease::InOutCubic}});
  // The event falls at 0.4 s, after the coins have begun to fly. Its name is part of the contract:
  // without "Opened" the chest would pay only when the room closes.
  return clip.Call(kBurst, [&root = chest.root] { SpillCoins(root); }).Event(kBurst + 0.1f, "Opened");
}

BaseChestBehaviour::Settings Animate(const ChestRig& chest, float rest) {
  auto& animator = chest.root.Add<Animator>({.timeline = kUnscaled});
  // The first "Open" is the trigger and the second the state. Only the shut state listens for it,
  // so a repeated trigger does not restart the burst.
  animator.AddState("Shut", Inviting(chest, rest)).OnTrigger("Open", "Open");
  animator.AddState("Open", Bursting(chest));
  return {chest.amount.Get<Text3D>(), animator, chest.root.Add<AnimEventTriggerDetector>()};
}

}  // namespace

BaseChestBehaviour& AddChest(Node& parent, int index) {
  const ChestRig chest = AddRig(parent, "Chest", kChestWood);
  return chest.root.Add<ChestBehaviour>(Animate(chest, 0.4f + 0.27f * index));
}

BaseChestBehaviour& AddRewardedChest(Node& parent) {
  const ChestRig chest = AddRig(parent, "RewardedChest", kPurple);
  // Fixed to the lid, so the jewel swings back with it.
  AddTrim(chest.lid, "Jewel", ChestJewels().ToMesh(), {}, {.glow = 0.4f});
  // The clips change only the lure's scale and whether it is active, so this place holds and the
  // badge shrinks where it hangs.
  chest.lure.SetLocalPosition({0.62f, 1.3f, -0.9f});
  AddTrim(chest.lure, "Badge", VideoBadge().ToMesh(), {.euler = {25, 0, -10}, .scale = Vec3(0.8f)}, {.glow = 0.5f})
      .Add<Bob>({.period = 1.1f, .timeline = kUnscaled});
  AddSparkles(chest.root, {.position = {0, 0.9f, -0.4f}, .reach = 1.7f, .timeline = kUnscaled});
  // The shortest rest of all gives a cycle of 1.9 s, so this chest hops more often than the
  // others.
  return chest.root.Add<RewardedChestBehaviour>(Animate(chest, 0.1f));
}

}  // namespace zestivo
