/*
 * Handles the screens and popups of the game's own interface, from the loading screen to offers.
 * Most are found through Landmark and answered with a random button, while the loading screen and
 * the level-end popup are left to pass. The tests run before the game is fully built, so their
 * checks come in a fixed order.
 */
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/framework/game_manager.h"
#include "game/framework/hosting/micro_game_system_manager.h"
#include "game/framework/interface/android_rate_us.h"
#include "game/framework/interface/ui_manager.h"
#include "game/framework/levels/level_manager.h"
#include "game/ui/screens/loading_screen_controller.h"
#include "game/ui/screens/rewarded_option_popup_ui.h"
#include "game/ui/screens/settings_pop_up.h"
#include "tools/autoplay/interruptions/interruptions.h"

namespace zestivo::autoplay {
namespace {

// Ends at once, but Pilot keeps calling it while the screen is topmost, so the finger stays away
// from the game below.
Routine WaitItOut(Finger&) { co_return; }

template <class Screen>
Routine TapAnyButtonOf(Finger& finger) {
  return TapAnyButton(finger, Landmark<Screen>()->GetNode());
}

template <PopupTypes type>
bool IsPopupOpen() {
  return UIManager::ActivePopupType() == type;
}

bool IsRateUsOpen() { return Landmark<AndroidRateUs>()->IsOpen(); }

// The first button found stands for the whole pop-up, so the tree below it must contain one.
bool AreSettingsOpen() { return Landmark<SettingsPopUp>()->GetNode().FindInTree<Button>()->IsLive(); }

Ref<MicroGameManager> Offer() {
  // Before there is a session the answer is null, and the micro-game manager is not asked for.
  return LevelManager::HasSession() ? GameManager::MicroGameSystemManager().CurrentMicroGameManager : nullptr;
}

bool IsOfferUp() { return Offer() != nullptr; }

Routine AnswerOffer(Finger& finger) { return TapAnyButton(finger, Offer()->GetNode()); }

}  // namespace

// Landmark searches on the first call and keeps what it found, so this answers for the loading
// screen of that moment, not for one made later.
bool IsLoadingScreenUp() { return Landmark<LoadingScreenController>() != nullptr; }

extern const Interruption kLoadingScreen{"loading", IsLoadingScreenUp, WaitItOut};
extern const Interruption kRateUs{"rate-us", IsRateUsOpen, TapAnyButtonOf<AndroidRateUs>};
extern const Interruption kLevelEnd{"level-end", IsPopupOpen<PopupTypes::LevelEndPopup>, WaitItOut};
extern const Interruption kSecondChance{"second-chance", IsPopupOpen<PopupTypes::HeavenRewardedOptionPopup>,
                                        TapAnyButtonOf<RewardedOptionPopupUI>};
extern const Interruption kSettings{"settings", AreSettingsOpen, TapAnyButtonOf<SettingsPopUp>};
extern const Interruption kOffer{"offer", IsOfferUp, AnswerOffer};

}  // namespace zestivo::autoplay
