/*
 * Keeps one bale game at a time for a test and records the points, finishes and second chances it
 * signals. Play must run before the other helpers, because game is empty until then. The pins are
 * raw pointers into the current level, so they are looked up again whenever Play or
 * TakeTheSecondChance brings a new one. Only Play clears the records, so after a second chance
 * they cover both tries.
 */
#pragma once

#include "engine/input/pointer_router.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "game/minigames/pull_the_pin_peppers/bales/pin_mini_game_manager.h"
#include "game/minigames/pull_the_pin_peppers/bales/pull_the_pin.h"
#include "game/minigames/pull_the_pin_peppers/bales/template.h"
#include "game/ui/screens/rewarded_option_popup_ui.h"
#include "tests/game/minigames/pull_the_pin_peppers/finger_test.h"

namespace zestivo::pull_the_pin_peppers::bales {

/// The real game, run beside the host and not by it, so that it plays on after its finish.
class BaleTest : public FingerTest {
 protected:
  BaleTest() {
    Boot();
    RunSeconds(3);
  }

  void Play(int variant) {
    // The former game is shut down and destroyed first, so that two games never run side by side
    // and answer the same popup or ad result.
    if (game) {
      game->DeActivateMiniGame();
      game->GetNode().Destroy();
    }
    game = dynamic_cast<PinMiniGameManager&>(BalesTemplate().Instantiate(Scene::Root()));
    scores.clear();
    finishes.clear();
    secondChances = 0;
    // The handlers are connected before activation, so a signal raised while the level starts is
    // recorded too.
    game->Scored.Connect([this](int points, FeedbackType) { scores.push_back(points); });
    game->Finished.Connect([this](bool won, const Table&) { finishes.push_back(won); });
    game->WrongDrop.Connect([this] { ++secondChances; });
    game->ActivateMiniGame(variant);
    pins = game->GetNode().FindAllInTree<PullThePin>();
    RunFrames();
  }

  void Grab(const PullThePin& pin) { Press(game->MiniGameCamera().WorldToScreen(pin.GetNode().Position())); }
  void Pull(const PullThePin& pin) {
    Grab(pin);
    Drag();
    Lift();
  }

  static bool IsSecondChanceOpen() { return UIManager::ActivePopupType() == PopupTypes::HeavenRewardedOptionPopup; }

  /// On the popup that is up.
  void TapButton(std::string_view name) {
    // The popup may need some frames to come up, and PressPoint has a value to take only once the
    // button can be pressed.
    RunUntil([&] { return Button::FindPressable(name); });
    const Vec2 point = Button::FindPressable(name)->PressPoint().value();
    PointerRouter::Press(0, point);
    PointerRouter::Release(0, point);
    RunFrames();
  }

  /// Watches the ad for the second chance, and finds the pins of the new level.
  void TakeTheSecondChance() {
    TapButton("RetryButton");
    SendRewardedResult("PinRewarded", true);
    RunFrames();
    pins = game->GetNode().FindAllInTree<PullThePin>();
  }

  // A bale counts as left while its node is active; both spouts switch off what they catch, so
  // packed and shredded bales drop out alike.
  std::vector<MoneyBale*> BalesLeft() const {
    std::vector<MoneyBale*> left;
    for (const Ref<MoneyBale>& bale : game->CurrentLevel->MoneyBaleList) {
      if (bale->GetNode().IsActive()) left.push_back(&*bale);
    }
    return left;
  }

  Ref<PinMiniGameManager> game;
  std::vector<PullThePin*> pins;
  std::vector<int> scores;
  std::vector<bool> finishes;
  int secondChances = 0;
};

}  // namespace zestivo::pull_the_pin_peppers::bales
