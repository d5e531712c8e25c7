/*
 * Wraps the ad SDK for the reward screens: it checks for a video, requests one and sends level
 * events. A request subscribes to the SDK's common rewarded event before it shows the ad, so its
 * result cannot arrive unheard. The placement string ties that result to its request.
 */
#include "game/ui/rewards/rewarded_ad.h"

#include "game/framework/game_manager.h"
#include "game/framework/interface/ui_manager.h"
#include "game/framework/levels/level_manager.h"
#include "sdk/core/payloads.h"
#include "sdk/core/quorvel_sdk.h"

namespace zestivo {

using sdk::QuorvelSDK;

bool CheckRewardedAdReady() {
  if (QuorvelSDK::IsRewardedAdReady()) return true;
  GameManager::UIManager().ShowFeedBackText("No video available!");
  return false;
}

void RequestRewardedAd(const std::string& placement, Delegate<bool> onResult) {
  // The listener ends with this object, which it holds until its result has come.
  const auto pending = std::make_shared<std::optional<Object>>(std::in_place);
  const sdk::DataCallback listener(&**pending, [pending, placement, onResult](const Value& data) {
    const auto& result = data.As<sdk::RewardedResult>();
    if (result.placement != placement) return;
    // Ends the listener before the callback runs, so a new request made from inside it is not
    // answered by this one.
    pending->reset();
    onResult(result.success);
  });
  QuorvelSDK::AddListener(sdk::events::kRewardedResulted, listener);
  QuorvelSDK::ShowRewardedAd(placement);
}

void SendLevelEvent(std::string_view name, std::string_view numberKey, const Table& more) {
  Table parameters;
  // The index counts from 0: index 4 is sent as level 5.
  parameters.Set(numberKey, LevelManager::Session().CurrentLevelIndex + 1);
  parameters.Set("LevelTag", NameOf(LevelManager::Session().CurrentLevelID));
  for (const auto& [key, value] : more) parameters.Set(key, value);
  QuorvelSDK::SendAnalyticEvent(name, std::move(parameters));
}

}  // namespace zestivo
