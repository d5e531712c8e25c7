#pragma once

#include "engine/core/signal.h"
#include "engine/core/value.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/framework/hosting/mini_game_template.h"
#include "game/ui/feedback_type.h"

namespace zestivo {

class Canvas;

/// What a mini-game tells its host about itself.
struct MiniGameTraits {
  Ref<Camera> camera;
  Ref<Canvas> canvas;  ///< The game's own, if it has one, at `kGameCanvasOrder`.
  bool isMultitouchOn = false;
  bool hideRestartButton = false;
  bool hasOwnKeyCollectionImplementation = false;  ///< No floating key is offered.
  bool hasOwnRestartSystem = false;                ///< `RestartMiniGame` keeps this instance. Hides the button too.
};

/// The base of every mini-game, on the root of its tree. Choose the layout in `OnJustBeforeMiniGameActivated`, start
/// play in `OnJustAfterMiniGameActivated`, score with `GainScore` and end with `FinishMiniGame`.
class MiniGameManager : public Component, public ILightAndShadowSettingsOverridable {
 public:
  MiniGameTypes GameType() const { return _template.type; }
  const LightAndShadowSettings& Lighting() const final { return _template.lighting; }
  Camera& MiniGameCamera() const { return *Traits.camera; }
  /// Null when the game has none.
  Canvas* MiniGameCanvas() const { return Traits.canvas.Get(); }
  bool IsMultitouchOn() const { return Traits.isMultitouchOn; }
  bool HideRestartButton() const { return Traits.hideRestartButton || Traits.hasOwnRestartSystem; }
  bool HasOwnKeyCollectionImplementation() const { return Traits.hasOwnKeyCollectionImplementation; }
  bool HasOwnRestartSystem() const { return Traits.hasOwnRestartSystem; }

  // For the host

  void ActivateMiniGame(int miniGameLevelIndex);
  void DeActivateMiniGame();

  // For the game

  void GainScore(int scoreAmount, FeedbackType feedback) { Scored.Raise(scoreAmount, feedback); }
  void GainSecondaryScore(int scoreAmount, FeedbackType feedback) { SecondaryScored.Raise(scoreAmount, feedback); }
  /// Only the first call counts, until `RestartMiniGame`.
  void FinishMiniGame(bool isSuccessful, const Table& parameters = {});
  void RestartMiniGame();
  void CollectKey(const Node& key);
  /// Offers a second chance.
  virtual void OpenRewardedPopup();

  // Tools

  int GetItemIndex() const { return ItemIndex; }
  void SetItemIndex(int index) { ItemIndex = index; }
  const std::vector<RewardedItem>& RewardedItems() const { return _template.rewardedItems; }

  bool RewardedObjectsShowIs2D = true;   ///< Offers show the pictures of `RewardedItems`.
  bool RewardedObjectsShowIs3D = false;  ///< Offers show `RewardedGameObjects`.
  std::vector<Ref<Node>> RewardedGameObjects;
  bool IsRewardedScreenActive = false;  ///< A micro-game is up.
  bool IsRewardedSuccess = false;       ///< The front micro-game has just unlocked the level's item.

  // Only the base raises these.

  Signal<> Started;
  Signal<> OnBeginningFinished;  ///< The first step of a finish that counts.
  Signal<> FrontMicroGameStarted;
  Signal<> FrontMicroGameFinished;
  Signal<> EndMicroGameStarted;
  Signal<> EndMicroGameFinished;
  Signal<int, FeedbackType> Scored;
  Signal<int, FeedbackType> SecondaryScored;
  Signal<Vec3, Quat> InGameKeyCollected;  ///< The key's place on the screen and its rotation in the world.
  Signal<bool, const Table&> Finished;
  Signal<> RestartedInternally;

 protected:
  explicit MiniGameManager(MiniGameTraits traits) : Traits(traits) {}

  /// The tree is still inactive.
  virtual void OnJustBeforeMiniGameActivated(int /*miniGameLevelIndex*/) {}
  /// Play starts here and no earlier: an offer may have been up since the activation.
  virtual void OnJustAfterMiniGameActivated() {}
  virtual void OnJustBeforeMiniGameDeActivated() {}
  /// The tree is already inactive.
  virtual void OnJustAfterMiniGameDeActivated() {}
  /// After a front micro-game has closed.
  virtual void HandleRewardedObject() {}
  /// The index of the item that this level offers; 0 for none.
  virtual int HandleRewardedScreenObject(int /*levelIndex*/) { return ItemIndex; }

  /// A game whose camera or canvas comes with the layout sets it in `OnJustBeforeMiniGameActivated`.
  MiniGameTraits Traits;
  int LevelIndex = 0;
  int ItemIndex = 0;

 private:
  friend struct MiniGameTemplate;

  bool HasItemToOffer() const;
  void OpenFrontMicroGame();
  void OnFrontMicroGameStarted();
  void OnFrontMicroGameClosed();

  MiniGameTemplate _template;
  bool _isFinished = false;
};

}  // namespace zestivo
