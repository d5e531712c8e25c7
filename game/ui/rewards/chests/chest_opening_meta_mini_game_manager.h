#pragma once

#include "game/framework/hosting/lighting.h"
#include "game/ui/rewards/chests/chest_behaviour.h"
#include "game/ui/rewards/chests/key_behaviour.h"

namespace zestivo {

class Button;

/// The chest room: three keys to spend on chests, and once in each visit three more for a rewarded ad.
/// It is shown while game time stands still, so everything in it runs on unscaled time.
class ChestOpeningMetaMiniGameManager final : public Component, public ILightAndShadowSettingsOverridable {
 public:
  struct Settings {
    std::vector<Ref<BaseChestBehaviour>> chests;  ///< At least two normal ones for each key.
    std::vector<Ref<Node>> chestParents;          ///< The stands; no more than there are chests.
    std::vector<Ref<KeyBehaviour>> keyBehaviours;
    Ref<Button> watchRewardedButton;
    Ref<Button> noThanksButton;
    LightAndShadowSettings lighting;
  };

  explicit ChestOpeningMetaMiniGameManager(Settings settings) : _room(std::move(settings)) {}

  const LightAndShadowSettings& Lighting() const override { return _room.lighting; }

  void Open();
  /// Chests that are still opening pay first.
  void Close();

  /// The next key to be spent, or null.
  KeyBehaviour* GetUsableKey() const;

  Signal<KeyBehaviour&, ChestBehaviour&> KeySpent;
  /// Once for each visit. From then on the room ignores taps, and waits for the keys manager to close it.
  Signal<> ChestGameFinished;

 private:
  void OnCreate() override;

  void ResetGame();
  void FillRandom();
  void OnChestClicked(ChestBehaviour& chest);
  void OnWatchRewardedClicked();
  void OnMoreKeysResulted(bool success);
  void OnNoThanksClicked();
  void ShowButtons(bool shown);

  Settings _room;
  bool _x3KeysAreUsed = false;
  bool _isFinishing = false;
};

}  // namespace zestivo
