#pragma once

#include "game/framework/hosting/mini_game_manager.h"

namespace zestivo {

class MicroGameManager;

/// All that the host knows of a kind of offer.
struct MicroGameRecipe {
  MicroGameTypes type{};
  /// Without a sky of its own, the offer takes all the settings of the mini-game behind it.
  LightAndShadowSettings lighting;
  /// Fills and wires the inactive root, adds the offer's manager to the root itself and returns it.
  std::function<MicroGameManager&(Node& root)> build;

  /// The new tree is inactive: no hook has run yet.
  MicroGameManager& Instantiate(Node& parent) const;
};

struct MicroGameTraits {
  Ref<Camera> camera;  ///< Is moved to where the mini-game's camera is.
  Ref<Canvas> canvas;
  bool hideRestartButton = true;
  bool hasOwnKeyCollectionImplementation = false;
  bool hasOwnRestartSystem = false;
};

/// The base of an offer that opens in front of a mini-game: watch an ad to unlock the level's tool.
/// Game time stands still while it is up, so whatever it animates runs on unscaled time.
class MicroGameManager : public Component, public ILightAndShadowSettingsOverridable {
 public:
  MicroGameTypes MicroGameType() const { return _microGameType; }
  const LightAndShadowSettings& Lighting() const final { return _lighting; }
  Camera& MicroGameCamera() const { return *_traits.camera; }
  Canvas& MicroGameCanvas() const { return *_traits.canvas; }
  bool HideRestartButton() const { return _traits.hideRestartButton; }
  bool HasOwnKeyCollectionImplementation() const { return _traits.hasOwnKeyCollectionImplementation; }
  bool HasOwnRestartSystem() const { return _traits.hasOwnRestartSystem; }

  /// An offer opens only for an item that is locked.
  static bool CheckMicroGameCanBeOpened(MiniGameTypes miniType, int itemIndex);

  void ActivateMicroGame(MiniGameTypes type);
  void DeActivateMicroGame();
  /// Override it to play an animation first, and call `DeActivateMicroGame` after that.
  virtual void HandleMicroGameClosing(bool /*rewardedWatched*/) { DeActivateMicroGame(); }

  Signal<> Started;
  Signal<> Finished;

 protected:
  explicit MicroGameManager(MicroGameTraits traits) : _traits(traits) {}

  /// The tree is still inactive: bind the buttons and show the item here.
  virtual void OnJustBeforeMicroGameActivated() {}
  virtual void OnJustAfterMicroGameActivated() {}
  virtual void OnJustBeforeMicroGameDeActivated() {}
  virtual void OnJustAfterMicroGameDeActivated() {}
  virtual void HandleRewardedButtonEvent() {}
  virtual void HandleNoThanksButtonEvent() {}
  virtual void SetButtonsActive() {}
  virtual void SetButtonsDeactive() {}

  // The two buttons' handlers.
  virtual void OnRewardedPressed();
  virtual void OnNoThanksClicked();
  virtual void OnRewardedAdWatched(const Value& result);

 private:
  friend struct MicroGameRecipe;

  std::string PlacementName() const { return NameOf(_miniGameType) + NameOf(_microGameType); }
  void TakeViewOf(const MiniGameManager& game);

  MicroGameTraits _traits;
  MicroGameTypes _microGameType{};
  MiniGameTypes _miniGameType{};
  LightAndShadowSettings _lighting;
};

/// The smallest complete offer, and a starting point for new ones.
class MicroGameTemplate final : public MicroGameManager {
 public:
  using Settings = MicroGameTraits;

  explicit MicroGameTemplate(Settings settings) : MicroGameManager(settings) {}
};

}  // namespace zestivo
