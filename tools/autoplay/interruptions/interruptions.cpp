/*
 * Ranks the folder's interruptions in one list and gives their handlers two ways to press a
 * button. Pilot and Photographer walk the list from the top, so its order decides which of several
 * gets the finger. The tapping routines gather the pressable buttons below a node when they run,
 * then pick by text or by chance.
 */
#include "tools/autoplay/interruptions/interruptions.h"

#include "engine/ui/button.h"

namespace zestivo::autoplay {

// Each is defined in a file of this folder.
extern const Interruption kDialog;
extern const Interruption kInterstitial;
extern const Interruption kRewardedAd;
extern const Interruption kLoadingScreen;
extern const Interruption kRateUs;
extern const Interruption kChestRoom;
extern const Interruption kLevelEnd;
extern const Interruption kSecondChance;
extern const Interruption kSettings;
extern const Interruption kOffer;
extern const Interruption kKeyBubble;
extern const Interruption kMoneyBubble;

namespace {

std::vector<Button*> PressableButtons(const Node& root) {
  std::vector<Button*> buttons = root.FindAllInTree<Button>();
  std::erase_if(buttons, [](const Button* button) { return !button->PressPoint(); });
  return buttons;
}

}  // namespace

std::span<const Interruption> Interruptions() {
  // Copied on the first call and kept from then on. Pilot remembers interruptions by address, so
  // the entries must stay where they are between calls.
  static const Interruption all[] = {
      // clang-format off
      kDialog,
      kInterstitial,
      kRewardedAd,
      kLoadingScreen,
      kRateUs,
      kChestRoom,
      kLevelEnd,
      kSecondChance,
      kSettings,
      kOffer,
      kKeyBubble,
      kMoneyBubble,
      // clang-format on
  };
  return all;
}

// The coroutine holds references to the finger and the root and a view of the text, so all three
// must outlive it. The first match wins.
Routine TapButton(Finger& finger, const Node& root, std::string_view nameOrCaption) {
  const std::vector<Button*> buttons = PressableButtons(root);
  const auto found = std::ranges::find_if(buttons, [&](const Button* button) {
    return button->GetNode().Name() == nameOrCaption || button->Caption() == nameOrCaption;
  });
  if (found != buttons.end()) co_await finger.Tap(*found);
}

Routine TapAnyButton(Finger& finger, const Node& root) {
  const std::vector<Button*> buttons = PressableButtons(root);
  if (!buttons.empty()) co_await finger.Tap(buttons[finger.Whim().Int(0, std::ssize(buttons))]);
}

}  // namespace zestivo::autoplay
