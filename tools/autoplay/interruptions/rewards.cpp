/*
 * Handles the chest room and the reward bubbles that float over a level. The bubbles share two
 * templates that take a finder function, so the test and the catch look for the same thing. The
 * chest room is worked one tap at a time, because Pilot calls a handler that is not optional again
 * and again while its interruption is topmost.
 */
#include "engine/ui/button.h"
#include "game/framework/game_manager.h"
#include "game/framework/hosting/mini_game_system_manager.h"
#include "game/framework/interface/ui_manager.h"
#include "game/ui/rewards/bubbles/floating_3d_item_overlay_ui.h"
#include "game/ui/rewards/bubbles/floating_3d_item_overlay_uis_handler.h"
#include "game/ui/rewards/chests/chest_opening_meta_mini_game_manager.h"
#include "tools/autoplay/interruptions/interruptions.h"
#include "tools/autoplay/sight.h"

namespace zestivo::autoplay {
namespace {

using enum OverlayTypes;
using ChestRoom = ChestOpeningMetaMiniGameManager;

constexpr int kTriesForBubble = 4;
constexpr float kShareOfRewardedChestsTaken = 0.3f;

/// The bubble of that overlay while it floats unpopped over a level, or null. One left over counts as new in the next
/// level.
const Node* FloatingBubble(OverlayTypes type) {
  // The mini-game is checked first: this is asked from start-up on, and without a game the UI
  // manager is not touched.
  if (!MiniGameSystemManager::CurrentMiniGameManager || !GameManager::UIManager().IsOverlayOpen(type)) return nullptr;
  const auto* overlay = GameManager::UIManager().GetOverlayUI<Floating3DItemOverlayUI>(type);
  const Node& bubble = overlay->Floating3DItemOverlayUiElement->GetNode();
  return bubble.Get<Collider>().IsLive() ? &bubble : nullptr;
}

const Node* KeyBubble() { return FloatingBubble(Floating3DRewardedKeyOverlayUI); }

const Node* MoneyBubble() {
  const Node* primary = FloatingBubble(Floating3DRewardedPrimaryMoneyOverlayUI);
  return primary ? primary : FloatingBubble(Floating3DRewardedSecondaryMoneyOverlayUI);
}

template <const Node* (*find)()>
bool IsFloating() {
  return find() != nullptr;
}

/// Catches up with it first, and waits while something is in the way.
template <const Node* (*find)()>
Routine CatchBubble(Finger& finger) {
  const Node& bubble = *find();
  const Camera& camera = *Landmark<Floating3DItemOverlayUIsHandler>()->GetNode().FindInTree<Camera>();
  for (int tries = 0; tries < kTriesForBubble; ++tries) {
    co_await finger.HoverOver(OnScreen(camera, bubble.Position()));
    // The bubble can drift while the finger travels, so its place is read again and tapped if a
    // touch there would reach it. After four misses the routine ends without a tap, and Pilot
    // leaves the bubble alone until it has gone and come back.
    const Vec2 point = OnScreen(camera, bubble.Position());
    if (TouchReaches(point, bubble)) {
      co_await finger.Tap(point);
      co_return;
    }
    co_await finger.React();
  }
}

bool IsChestRoomOpen() { return Landmark<ChestRoom>()->IsLive(); }

Routine TapAnyChest(Finger& finger, const Node& room, bool rewarded) {
  std::vector<Ref<const BaseChestBehaviour>> chests = AllActive<BaseChestBehaviour>(room);
  std::erase_if(chests, [&](const auto& chest) { return !chest->IsAvailable() || chest->IsRewarded() != rewarded; });
  // With no chest of the wanted kind available the visit ends without a tap, and the next one
  // draws again.
  if (chests.empty()) co_return;
  const Node& chest = chests[finger.Whim().Int(0, std::ssize(chests))]->GetNode();
  co_await finger.Tap(OnScreen(*room.FindInTree<Camera>(), chest.Get<Collider>().WorldBounds().Center()));
}

/// One tap: a chest while there are keys, else a button, and now and then the rewarded chest.
Routine VisitChestRoom(Finger& finger) {
  const ChestRoom& room = *Landmark<ChestRoom>();
  // Drawn afresh on each visit: about three in ten try a rewarded chest, key or no key. The rest
  // take an ordinary chest if there is a usable key, or else a button.
  if (finger.Whim().Chance(kShareOfRewardedChestsTaken)) return TapAnyChest(finger, room.GetNode(), true);
  return room.GetUsableKey() ? TapAnyChest(finger, room.GetNode(), false) : TapAnyButton(finger, room.GetNode());
}

}  // namespace

extern const Interruption kChestRoom{"chest-room", IsChestRoomOpen, VisitChestRoom};
// The final true makes the bubble optional: it may be ignored, and Photographer does not count the
// play below it as covered.
extern const Interruption kKeyBubble{"key-bubble", IsFloating<KeyBubble>, CatchBubble<KeyBubble>, true};
extern const Interruption kMoneyBubble{"money-bubble", IsFloating<MoneyBubble>, CatchBubble<MoneyBubble>, true};

}  // namespace zestivo::autoplay
