/*
 * Runs an offer from opening to closing. `ActivateMicroGame` borrows the mini-game's view, stops
 * game time and listens for the ad's result; the two buttons then lead to an ad or straight to
 * closing. Both ways out go through `HandleMicroGameClosing`, by default `DeActivateMicroGame`,
 * which undoes the opening and raises `Finished`. A mini-game must be current meanwhile, since its
 * camera, item index and success flag are used.
 */
#include "game/framework/hosting/micro_game_manager.h"

#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "game/framework/game_manager.h"
#include "game/framework/hosting/mini_game_system_manager.h"
#include "game/framework/interface/ui_manager.h"
#include "game/ui/rewards/tools/rewarded_object_manager.h"
#include "game/ui/screens/game_panel_ui.h"
#include "sdk/core/payloads.h"
#include "sdk/core/quorvel_sdk.h"

namespace zestivo {
namespace {

using sdk::QuorvelSDK;

Ref<GamePanelUI> GamePanel() { return GameManager::UIManager().GetPanelUI<GamePanelUI>(PanelTypes::GamePanel); }

}  // namespace

MicroGameManager& MicroGameRecipe::Instantiate(Node& parent) const {
  MicroGameManager& offer = Template<MicroGameManager>{NameOf(type), build}.Instantiate(parent);
  // The offer is shown, hidden and destroyed through its manager's node, which must therefore be
  // the root of the whole tree.
  if (offer.GetNode().Parent() != &parent) throw std::logic_error(NameOf(type) + ": the manager must be on the root");
  offer._microGameType = type;
  offer._lighting = lighting;
  return offer;
}

bool MicroGameManager::CheckMicroGameCanBeOpened(MiniGameTypes miniType, int itemIndex) {
  return GameManager::RewardedObjectManager().GetItemData(miniType, itemIndex) == ItemStatus::Lock;
}

void MicroGameManager::ActivateMicroGame(MiniGameTypes type) {
  TakeViewOf(*MiniGameSystemManager::CurrentMiniGameManager);
  OnJustBeforeMicroGameActivated();
  GetNode().SetActive(true);
  Time::SetScale(0);
  // Part of `PlacementName`, so it has to be set before a button can ask for an ad.
  _miniGameType = type;
  SetButtonsActive();
  QuorvelSDK::AddListener(sdk::events::kRewardedResulted,
                          sdk::DataCallback(this, &MicroGameManager::OnRewardedAdWatched));
  GamePanel()->CloseHideableObjects();
  OnJustAfterMicroGameActivated();
  Started.Raise();
}

void MicroGameManager::TakeViewOf(const MiniGameManager& game) {
  // A sun or fog set without a sky is replaced along with the rest.
  if (!_lighting.customSkyBox) _lighting = game.Lighting();
  const Camera& behind = game.MiniGameCamera();
  MicroGameCamera().GetNode().SetPosition(behind.GetNode().Position());
  MicroGameCamera().GetNode().SetRotation(behind.GetNode().Rotation());
  MicroGameCamera().Lens.fieldOfView = behind.Lens.fieldOfView;
}

void MicroGameManager::DeActivateMicroGame() {
  OnJustBeforeMicroGameDeActivated();
  GetNode().SetActive(false);
  Time::SetScale(1);
  SetButtonsDeactive();
  QuorvelSDK::RemoveListener(sdk::events::kRewardedResulted,
                             sdk::DataCallback(this, &MicroGameManager::OnRewardedAdWatched));
  GamePanel()->OpenHideableObjects();
  OnJustAfterMicroGameDeActivated();
  // Comes last, because the host destroys this node in response.
  Finished.Raise();
}

void MicroGameManager::OnRewardedPressed() {
  SetButtonsDeactive();
  HandleRewardedButtonEvent();
  if (QuorvelSDK::IsRewardedAdReady()) {
    QuorvelSDK::ShowRewardedAd(PlacementName());
  } else {
    GameManager::UIManager().ShowFeedBackText("No video available!");
    SetButtonsActive();
  }
}

void MicroGameManager::OnNoThanksClicked() {
  SetButtonsDeactive();
  HandleNoThanksButtonEvent();
  HandleMicroGameClosing(false);
}

void MicroGameManager::OnRewardedAdWatched(const Value& result) {
  // The buttons come back whatever the result, so after an ad that earned nothing the player can
  // try again or decline.
  SetButtonsActive();
  if (result.As<sdk::RewardedResult>() != sdk::RewardedResult{PlacementName(), true}) return;

  SetButtonsDeactive();
  MiniGameManager& game = *MiniGameSystemManager::CurrentMiniGameManager;
  GameManager::RewardedObjectManager().SetItemData(_miniGameType, game.GetItemIndex(), ItemStatus::Unlock);
  // Set before closing, since `Finished` leads the mini-game on to `HandleRewardedObject`, which
  // may read it.
  game.IsRewardedSuccess = true;
  HandleMicroGameClosing(true);
}

}  // namespace zestivo
