/*
 * Builds the key slots that lie over the screen and the one key that flies into them. AddKeySlots
 * makes a hidden overlay, the moving key, then a slot for each key the chest room needs, and hands
 * them to the overlay's component. A slot's signals drive the effects: the start of a flight
 * twirls the shared key down to slot size, and its landing squashes the slot and throws sparkles.
 * The motion runs on unscaled time, so it goes on while the game is stopped.
 */
#include "game/ui/rewards/keys/views/key_slots_view.h"

#include "engine/animation/trail.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/effects/motions.h"
#include "game/art/model.h"
#include "game/art/palette.h"
#include "game/art/props/treasure.h"
#include "game/art/shapes/solids.h"
#include "game/ui/hud_layout.h"
#include "game/ui/rewards/keys/key_slots_rect_3d_overlay_ui.h"
#include "game/ui/rewards/keys/rewarded_keys_manager.h"

namespace zestivo {
namespace {

using namespace art;

constexpr Timeline kUnscaled = Timeline::Unscaled;
/// From the top right corner, in units of the screen: under the money counter.
constexpr Vec2 kFirstSlot{-hud::kFirstSlotFromRight, -hud::kSecondRow};
constexpr float kSlotStep = hud::kSlotStep;
constexpr float kSocketRadius = 39 * kOverlayUnit;
constexpr float kSlottedKeySize = 43 * kOverlayUnit;
constexpr float kKeyGlow = 0.3f;

/// A dark button of radius 1 with a pale rim and a keyhole.
Shape Socket() {
  const Color pale = kSlate.Lighter(0.45f);
  const Shape dish =
      Lathe({{1, 0, 0, kOutline}, {0.9f, 0.1f, 0, pale}, {0.78f, 0.1f, 0, kSlate.Darker(0.35f)}, {0, 0.05f}}, 22);
  // The eye and the slit lie at height 0.12, just above the dish, which is 0.1 high at the rim and
  // 0.05 in the middle; lower down the dish could hide them.
  const Shape eye = Lathe({{0.27f, 0.12f}, {0, 0.12f}}, 12).Moved({0, 0, 0.17f});
  const Shape slit = Patch(
      1, 1, [](float u, float v) { return Vec3((u - 0.5f) * Lerp(0.44f, 0.16f, v), 0.12f, Lerp(-0.46f, 0.1f, v)); });
  return (dish + (eye + slit).Painted(pale)).Turned({-90, 0, 0});
}

/// Covers the keyhole of a filled socket.
Shape Medal() {
  return Lathe({{0.9f, 0, 0, kWhite}, {0.78f, 0, 0, kPurple.Darker(0.15f)}, {0, 0}}, 22).Turned({-90, 0, 0});
}

Node& AddMovingKey(Node& overlay) {
  Node& key = overlay.AddChild("MovingKey", {.active = false});
  AddTrim(key, "Model", TiltedKeyMesh(), {}, {.glow = kKeyGlow});
  key.Add<Trail>({.style = {.seconds = 0.2f,
                            .width = 60 * kOverlayUnit,
                            .color = {{0, kCoin.Lighter(0.5f)}, {1, kCoin.WithAlpha(0)}}},
                  .timeline = kUnscaled});
  return key;
}

/// The key swells, spins twice and shrinks to the size of its slot.
void Twirl(Node& key, float seconds) {
  // In overlay units the key grows from 76 to 114 at 35% of the flight, then shrinks to 43.
  const Curve size{
      {0, kFloatingKeySize}, {0.35f, 1.5f * kFloatingKeySize, Ease::OutQuad}, {1, kSlottedKeySize, Ease::InQuad}};
  const Quat start = key.Rotation();
  // Squaring t makes the spin speed up: at half time only 180 of the 720 degrees are done. Two
  // whole turns and a finished Slerp leave the key at no rotation, the pose around which a slotted
  // key sways.
  Tween::Value(key, 0, 1, seconds, [&key, size, start](float t) {
    key.SetRotation(AngleAxis(-720 * t * t, kForward) * Slerp(start, kNoRotation, t));
    key.Child(0).SetLocalScale(size.At(t));
  }).Unscaled();
  // An earlier flight leaves the model at slot size, so the floating size is set here and does not
  // wait for the tween's first step.
  key.Child(0).SetLocalScale(kFloatingKeySize);
}

void Clink(Node& slot, Node& body) {
  if (!slot.IsActiveInScene()) return;
  const BurstOptions options{.scale = 2.4f * kSocketRadius, .timeline = kUnscaled};
  Squash(body, -0.45f).Unscaled();
  PopRing(slot, slot.Position(), kCoin, options);
  BurstSparkles(slot, slot.Position() + kBack * kSocketRadius, options);
}

KeySlotRect3DOverlayUIElement& AddSlot(Node& overlay, int index, Node& movingKey) {
  Node& node = overlay.AddChild("KeySlot");
  Node& body = node.AddChild("Body");
  // Depth orders the layers: the socket lies four radii back, the medal three and the key at zero,
  // in front of both.
  AddTrim(body, "Socket", CachedMesh([] { return Socket(); }),
          {.position = kForward * 4.0f * kSocketRadius, .scale = Vec3(kSocketRadius)}, {.lit = false});
  Node& filling = body.AddChild("Filling", {.active = false});
  AddTrim(filling, "Medal", CachedMesh([] { return Medal(); }),
          {.position = kForward * 3.0f * kSocketRadius, .scale = Vec3(kSocketRadius)}, {.lit = false});
  Node& key = AddTrim(filling, "Key", TiltedKeyMesh(), {.scale = Vec3(kSlottedKeySize)}, {.glow = kKeyGlow});
  // Phases of 0, 0.15 and 0.3 keep the three keys from swaying in step.
  key.Add<Sway>({.degrees = 20, .axis = kUp, .phase = 0.15f * index, .timeline = kUnscaled});

  auto& slot = node.Add<KeySlotRect3DOverlayUIElement>(filling);
  slot.Anchor = {1, 1};
  slot.RectTransform = {(kFirstSlot + Vec2(kSlotStep * index, 0)) * kOverlayUnit, Vec2(2 * kSocketRadius)};
  slot.FlightStarted.Connect(movingKey, [&movingKey](float seconds) { Twirl(movingKey, seconds); });
  slot.KeyLanded.Connect(node, [&node, &body] { Clink(node, body); });
  return slot;
}

}  // namespace

MeshPtr TiltedKeyMesh() {
  return CachedMesh([] { return GoldenKey().Turned({0, 0, 40}); });
}

void AddKeySlots(Node& plane) {
  Node& overlay = plane.AddChild("KeySlotsOverlay", {.active = false});
  KeySlotsRect3DOverlayUI::Settings view{.movingKey = AddMovingKey(overlay)};
  for (int i = 0; i < RewardedKeysManager::kKeysForChestRoom; ++i) {
    view.keySlots.push_back(AddSlot(overlay, i, *view.movingKey));
  }
  overlay.Add<KeySlotsRect3DOverlayUI>(std::move(view));
}

}  // namespace zestivo
