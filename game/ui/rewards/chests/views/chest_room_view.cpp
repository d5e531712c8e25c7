/*
 * Assembles the chest room far from the levels and leaves it inactive until the manager opens it.
 * The treasury comes first, because its stands decide how many chests are made; the manager comes
 * after the parts it takes over. From then on signals do the work: a spent key flies to its chest,
 * the popups are switched off for the visit, and two curtains cover the way in and the way out.
 */
#include "game/ui/rewards/chests/views/chest_room_view.h"

#include "engine/animation/tween.h"
#include "engine/ui/ui.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/model.h"
#include "game/art/props/treasure.h"
#include "game/art/widgets/widgets.h"
#include "game/framework/stacking.h"
#include "game/ui/rewards/chests/views/chest_view.h"
#include "game/ui/rewards/chests/views/keyhole_curtain.h"
#include "game/ui/rewards/chests/views/treasury.h"
#include "game/ui/rewards/keys/rewarded_keys_manager.h"
#include "game/ui/screens/views/views.h"

namespace zestivo {
namespace {

using namespace art;

/// Far from every level, so that their colliders never meet.
constexpr Vec3 kRoomPlace{400, 0, 0};
constexpr float kKeySpacing = 1.25f;

std::vector<Ref<BaseChestBehaviour>> AddChests(Node& room, int count) {
  // The rewarded chest takes the first place, so the loop starts at 1. Nine stands give eight
  // normal chests, enough for the six keys that a visit can bring.
  std::vector<Ref<BaseChestBehaviour>> chests{AddRewardedChest(room)};
  for (int i = 1; i < count; ++i) chests.push_back(AddChest(room, i));
  return chests;
}

/// The key's own node is what flies to a chest.
KeyBehaviour& AddKey(Node& room, int index) {
  // Subtracting 1 centres a row of three: the keys rest at -1.25, 0 and 1.25 from the middle.
  const Vec3 rest = kKeyRestPlace + kRight * (kKeySpacing * (index - 1));
  Node& key = room.AddChild("Key", {.position = rest});
  // Three nested nodes keep the motions apart: the flight moves the key, the animator turns and
  // scales the body, and the idle bob and sway act on the model. On a single node they would
  // overwrite each other.
  Node& body = key.AddChild("Body");
  Node& model = AddModel(body, "Model", CachedMesh([] { return GoldenKey(); }),
                         {.euler = {25, 0, 20}, .scale = Vec3(0.78f)}, {.glow = 0.3f});
  model.Add<Bob>({.period = 1.5f, .phase = 0.2f * index, .timeline = Timeline::Unscaled});
  model.Add<Sway>({.degrees = 22, .axis = kUp, .phase = 0.2f * index, .timeline = Timeline::Unscaled});

  const float appears = 0.12f * index;
  Animator& animator = AddUnscaledAnimator(key);
  // A spent key was left at the chest it flew to, so returning to this state also puts it back at
  // rest. Tweens are cancelled before the position is set. The keys pop up one after another, at
  // 0, 0.12 and 0.24 s.
  animator.AddState("Ready", Clip(appears + 0.4f).Scale(body, PopAt(appears, 0.4f)).Call(0, [&key, rest] {
    Tween::CancelAll(key);
    key.SetLocalPosition(rest);
  }));
  // The spin lasts as long as the flight, and the key shrinks to nothing in the 0.05 s after it
  // arrives.
  animator.AddState("Used", Clip(kUnlockSeconds + 0.05f)
                                .Euler(body, {{0, kZero}, {kUnlockSeconds, {-80, 0, 360}, Ease::OutQuad}})
                                .Scale(body, Curve{{0, 1.2f}, {kUnlockSeconds, 0.7f}, {kUnlockSeconds + 0.05f, 0}}));
  // The triggers work from any state, so a key can be spent while it is still popping up.
  animator.AnyState().OnTrigger("Use", "Used").OnTrigger("Reset", "Ready");
  return key.Add<KeyBehaviour>(animator);
}

void FlyToKeyhole(KeyBehaviour& key, ChestBehaviour& chest) {
  const Vec3 from = key.GetNode().Position();
  // Both ends are taken once, in world space, when the flight starts. The target lies a little in
  // front of the keyhole.
  const Vec3 to = chest.GetNode().ToWorld(kKeyholePlace + kBack * 0.4f);
  Tween::Value(key, 0, 1, kUnlockSeconds,
               [&key, from, to](float t) { key.GetNode().SetPosition(Lerp(from, to, t) + kUp * (5 * t * (1 - t))); })
      .Eased(Ease::OutSine)
      .Unscaled();
}

/// Springs up whenever it is shown.
Button& Springy(Button& button, float delay) {
  Node& node = button.GetNode();
  AddUnscaledAnimator(node).AddState("Appearing", Clip(delay + 0.3f).Scale(node, PopAt(delay)));
  return button;
}

/// The level's curtain hangs below the key slots, so that the last key is seen on its way there.
void AddCurtains(Node& parent, ChestOpeningMetaMiniGameManager& room) {
  KeyholeCurtain& overLevel = AddKeyholeCurtain(parent, kOverlayCameraOrder - 1);
  RewardedKeysManager::RewardedGameOpening.Connect(overLevel, &KeyholeCurtain::Shut);
  RewardedKeysManager::RewardedGameClosed.Connect(overLevel, &KeyholeCurtain::Lift);

  // This curtain belongs to the room and is hidden with it. On the way in the level's curtain
  // shuts and this one lifts; on the way out this one shuts and the level's lifts, having stayed
  // shut for the whole visit.
  KeyholeCurtain& overRoom = AddKeyholeCurtain(room.GetNode(), kChestRoomCanvasOrder + 1);
  RewardedKeysManager::RewardedGameOpened.Connect(overRoom, &KeyholeCurtain::Lift);
  room.ChestGameFinished.Connect(overRoom, &KeyholeCurtain::Shut);
}

}  // namespace

ChestOpeningMetaMiniGameManager& AddChestRoom(Node& parent, Canvas& popups) {
  Node& room = parent.AddChild("ChestRoom", {.position = kRoomPlace, .active = false, .layer = kChestRoomLayer});
  ChestOpeningMetaMiniGameManager::Settings parts{.chestParents = AddTreasury(room),
                                                  .lighting = {.customShadowDistance = 32}};
  parts.chests = AddChests(room, std::ssize(parts.chestParents));
  for (int i = 0; i < RewardedKeysManager::kKeysForChestRoom; ++i) parts.keyBehaviours.push_back(AddKey(room, i));

  // Touches that miss the chests must not reach the level and the HUD below.
  AddWidget(AddCanvas(room, "Floor", kChestRoomCameraOrder - 1), "TouchBlocker",
            {.anchor = Anchor::kFill, .touchable = true});
  Node& screen = AddCanvas(room, "Screen", kChestRoomCanvasOrder);
  AddRibbon(screen, {.anchor = Anchor::kTopLeft, .position = {385, kHudRow - 15}, .scale = 0.76f}, "Pick a Chest!");
  parts.watchRewardedButton =
      Springy(AddWatchAdButton(screen, "MoreKeysButton", {.position = {0, -590}}, "+3 Keys"), 0.4f);
  parts.noThanksButton = Springy(AddQuietButton(screen, "NoThanksButton", {.position = {0, -750}}), 0.7f);

  auto& manager = room.Add<ChestOpeningMetaMiniGameManager>(std::move(parts));
  manager.KeySpent.Connect(&FlyToKeyhole);
  RewardedKeysManager::RewardedGameOpened.Connect(popups, [&popups] { popups.SetEnabled(false); });
  RewardedKeysManager::RewardedGameClosed.Connect(popups, [&popups] { popups.SetEnabled(true); });

  AddCurtains(parent, manager);
  return manager;
}

}  // namespace zestivo
