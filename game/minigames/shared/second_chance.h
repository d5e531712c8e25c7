#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/framework/hosting/mini_game_manager.h"

namespace zestivo {

/// A mini-game's side of the popup that `OpenRewardedPopup` opens: a watched ad restarts the game, and every other
/// answer loses it. A manager keeps one as a member:
///
///     SecondChance _secondChance{*this, {{"ThrowHalo", [this] { RestartMiniGame(); }}}};
class SecondChance final : public Object {
 public:
  struct Reward {
    std::string placement;
    std::function<void()> restart;
  };

  /// Without a reward no ad is shown, and only declining has an effect.
  SecondChance(MiniGameManager& game, std::optional<Reward> reward) : _game(game), _reward(std::move(reward)) {}

  /// Call from `OnJustBeforeMiniGameActivated`.
  void StartListening();
  /// Call from `OnJustBeforeMiniGameDeActivated`.
  void StopListening();

 private:
  void OnRewardedPressed();
  void OnNoThanksClicked();
  void OnRewardedAdWatched(const Value& data);

  Ref<MiniGameManager> _game;
  std::optional<Reward> _reward;
};

}  // namespace zestivo
