#pragma once

#include <array>

#include "engine/core/signal.h"
#include "engine/core/value.h"
#include "game/ui/feedback_type.h"
#include "game/ui/rewards/tools/rewarded_object_activator.h"

namespace zestivo {

class MiniGameManager;
class RewardedObjectManager;
class ToolSetUi;

/// Offers the three tools of the running mini-game: item 0 is free, item 1 costs money and item 2 an ad, and what is
/// owned can be chosen. The mini-game starts it with `Initialize` and ends it with `OnMiniGameDeActivated`.
/// Whatever is won is stored at once; only its showing waits for the button's animation.
class ToolSetHandler final : public Component {
 public:
  static constexpr int kCount = 3;

  struct Settings {
    Ref<ToolSetUi> toolSetUi;
    std::array<RewardedObject, kCount> rewardedObjects;
    int coinObjectPrice = 0;
    bool doNotChangeTools = false;  ///< Shows item 0 whatever is owned, and offers nothing.
  };

  /// How long the buy and unlock animations play before the tool takes its place.
  static constexpr float kSelectionDelay = 1;

  explicit ToolSetHandler(Settings settings);

  void Initialize(MiniGameManager& manager);
  void DeActivateInSpecifiedLevelIndex(int levelIndex);
  void CheckItemsStatus();
  void RegisterItemManually(const std::vector<Ref<Node>>& pieces, int index, const Sprite* icon = nullptr);
  void RegisterItemManually(Node& piece, int index, const Sprite* icon = nullptr);
  void OnMiniGameDeActivated();

  void OnRewardedButtonPressed() { OnRewardedPressed(); }
  void OnCoinButtonPressed();
  void OnSelectButtonPressed(int index) { SelectObject(index); }

  bool IsEnabled() const { return _isEnabled; }
  std::string RewardedPlacement() const;

  Signal<> OnObjectChanged;

 private:
  void OnGameScoreUpdated(int score, bool boolValue, FeedbackType feedback);
  void OnRewardedAdWatched(const Value& result);
  void OnRewardedPressed();

  void SelectObject(int index);
  /// Stores the choice now, and shows it once the button's animation has played.
  void SelectObjectAfterAnimation(int index);
  void ShowObject(int index);
  void SetPiecesActive(int index, bool active);

  Ref<ToolSetUi> _toolSetUi;
  std::array<RewardedObject, kCount> _rewardedObjects;
  int _coinObjectPrice;
  bool _doNotChangeTools;
  Ref<RewardedObjectManager> _rewardedObjectManager;
  Ref<MiniGameManager> _miniGameManager;
  bool _isEnabled = true;
};

}  // namespace zestivo
