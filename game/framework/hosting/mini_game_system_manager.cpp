#include "game/framework/hosting/mini_game_system_manager.h"

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/platform/memory_policy.h"
#include "game/framework/hosting/freeze_frame.h"
#include "game/framework/hosting/warm_up_queue.h"
#include "game/framework/levels/level_manager.h"
#include "game/framework/stacking.h"
#include "game/ui/rewards/keys/rewarded_keys_manager.h"
#include "sdk/core/quorvel_sdk.h"

namespace zestivo {
namespace {

constexpr float kSecondsAfterFinish = 0.5f;
/// The freeze frame then keeps each frame's picture of the game, which spares drawing the last one again.
constexpr float kSecondsOfFreezeFrameWatch = 0.1f;
constexpr int kFramesOfAStart = 3;

void HideReservedLayersFrom(const Node& game) {
  for (Camera* camera : game.FindAllInTree<Camera>()) {
    if (!camera->Lens.target) camera->Lens.layers &= kGameLayers;
  }
}

/// A destroyed tree lasts to the end of the frame, and by then a restart has put a new game in its place.
void CancelTweensOfTree(const Node& node) {
  Tween::CancelAll(node);
  for (int i = 0; i < node.ChildCount(); ++i) CancelTweensOfTree(node.Child(i));
}

}  // namespace

void MiniGameSystemManager::OnCreate() {
  _freezeFrame = GetNode().AddChild("FreezeFrame").Add<FreezeFrame>();
  _warmUps = GetNode().Add<WarmUpQueue>(_warmUpSettings);
}

void MiniGameSystemManager::Initialize() {
  _lighting.emplace(GetNode());
  Tween::SetAdopter(GetNode());

  LevelManager::LevelDataLoaded.Connect(this, &MiniGameSystemManager::OnLevelDataLoaded);
  LevelManager::LevelRestarted.Connect(this, &MiniGameSystemManager::OnLevelRestarted);
  LevelManager::LevelSessionStarted.Connect(_freezeFrame, &FreezeFrame::Hide);
  RewardedKeysManager::ChestMiniGameOpening.Connect(this, &MiniGameSystemManager::OnChestRoomOpening);
  RewardedKeysManager::RewardedGameClosed.Connect(this, &MiniGameSystemManager::OnChestRoomClosed);
}

const MiniGameTemplate* MiniGameSystemManager::FindTemplate(MiniGameTypes type) const {
  const auto found = std::ranges::find(_templates, type, &MiniGameTemplate::type);
  return found == _templates.end() ? nullptr : &*found;
}

void MiniGameSystemManager::StartMiniGame(MiniGameTypes type, int miniGameLevel) {
  const MiniGameTemplate* recipe = FindTemplate(type);
  if (!recipe) throw std::out_of_range("There is no template for the mini-game " + NameOf(type));

  PlanArt(type, miniGameLevel);
  _lighting->Apply(recipe->lighting);
  _artOfGameOnScreen.emplace(OwnerOf(type));
  MiniGameManager& game = recipe->Instantiate(GetNode());
  CurrentMiniGameManager = game;
  ListenTo(game);
  IsMultiTouchOn = game.IsMultitouchOn();
  game.ActivateMiniGame(miniGameLevel);
  // Behind the screen that covers the load, rather than in the first frames of play.
  _freezeFrame->Rehearse(game.MiniGameCamera());
  OnAfterMiniGameActivated.Raise();
  sdk::QuorvelSDK::TrackLevelStart();
}

// The first level's game is built behind the loading screen, and each later one behind the last one's freeze frame,
// where what is left of its warm-up is made too.
void MiniGameSystemManager::PlanArt(MiniGameTypes type, int miniGameLevel) {
  // A game that nothing has warmed up, such as the first level's, is warmed up now, and whole.
  if (const MiniGameTemplate* recipe = FindTemplate(type); recipe->warmUp && _warmedUp.insert(type).second) {
    _warmUps->Add(OwnerOf(type), recipe->warmUp);
  }
  _warmUps->Finish(OwnerOf(type));
  const std::optional<LevelData> next = LevelManager::ComingLevel();
  _coming = {type};
  if (next) _coming.insert(next->miniGameType);
  for (const MiniGameTemplate& game : _templates) {
    if (_coming.contains(game.type)) continue;
    _warmUps->Drop(OwnerOf(game.type));
    _warmedUp.erase(game.type);
  }
  StartRoutine(ReleaseArtNotComing());
  // The start's frames are the level's load.
  _warmUps->Rest(kFramesOfAStart);

  // A level that follows itself has all that it needs already.
  const bool isRepeated = next && next->miniGameType == type && next->miniGameLevel == miniGameLevel;
  if (!next || isRepeated || _warmedUp.contains(next->miniGameType)) return;
  if (const MiniGameTemplate* coming = FindTemplate(next->miniGameType); coming && coming->warmUp) {
    _warmUps->Add(OwnerOf(coming->type), coming->warmUp);
    _warmedUp.insert(coming->type);
  }
}

Routine MiniGameSystemManager::ReleaseArtNotComing() {
  co_await NextFrame();
  for (const MiniGameTemplate& game : _templates) {
    if (!_coming.contains(game.type)) art::Release(OwnerOf(game.type));
  }
  ReleaseFreeMemory();
}

void MiniGameSystemManager::ListenTo(MiniGameManager& game) {
  const MiniGameTypes type = game.GameType();
  // These last as long as the game; the others end when its disposal begins.
  game.EndMicroGameStarted.Connect(this, [type] { EndMicroGameStarted.Raise(type); });
  game.EndMicroGameFinished.Connect(this, [type] { EndMicroGameFinished.Raise(type); });
  game.InGameKeyCollected.Connect(this, [](Vec3 at, Quat turn) { MiniGameInGameKeyCollected.Raise(at, turn); });

  const Object& play = _play.emplace();
  game.Started.Connect(play, [this, &game] { OnStarted(game); });
  game.FrontMicroGameStarted.Connect(play, [type] { FrontMicroGameStarted.Raise(type); });
  game.FrontMicroGameFinished.Connect(play, [type] { FrontMicroGameFinished.Raise(type); });
  game.Scored.Connect(play, [](int amount, FeedbackType feedback) { MiniGameScored.Raise(amount, feedback); });
  game.Finished.Connect(play, [this](bool isSuccessful, const Table&) { DisposeMiniGame(true, isSuccessful); });
  game.RestartedInternally.Connect(play, [&game] {
    (game.HasOwnRestartSystem() ? MiniGameRestartedWithHasOwnRestartOption : MiniGameRestartedWithoutOwnRestartOption)
        .Raise();
  });
}

void MiniGameSystemManager::OnStarted(MiniGameManager& game) {
  HideReservedLayersFrom(game.GetNode());
  MiniGameStarted.Raise(game.GameType());
  if (game.HideRestartButton()) MiniGameStartedWithHideRestartOption.Raise();
}

void MiniGameSystemManager::DisposeMiniGame(bool isFinished, bool isSuccessful) {
  if (!IsMiniGameRunning()) return;
  sdk::QuorvelSDK::TrackLevelEnd();
  _play.reset();

  const Ref<MiniGameManager> game = CurrentMiniGameManager;
  if (isFinished) {
    Tween::After(*this, kSecondsAfterFinish - kSecondsOfFreezeFrameWatch,
                 [this, game] { _freezeFrame->Watch(game->MiniGameCamera()); });
    Tween::After(*this, kSecondsAfterFinish, [this, game, isSuccessful] { RemoveFinished(*game, isSuccessful); });
  } else {
    Remove(*game);
  }
}

// Whatever a game does wrong on its way out, the next level must come.
void MiniGameSystemManager::Remove(MiniGameManager& game) {
  Guarded("The freeze frame", [&] { _freezeFrame->Show(game.MiniGameCamera()); });
  Guarded("Deactivating a mini-game", [&] { game.DeActivateMiniGame(); });
  Tween::CancelAdopted(GetNode());
  CancelTweensOfTree(game.GetNode());
  _lighting->Restore();
  _artOfGameOnScreen.reset();
  game.GetNode().Destroy();
}

void MiniGameSystemManager::RemoveFinished(MiniGameManager& game, bool isSuccessful) {
  Remove(game);
  MiniGameFinished.Raise(game.GameType(), List{isSuccessful, false});
  if (game.HideRestartButton()) MiniGameFinishedWithHideRestartOption.Raise();
}

void MiniGameSystemManager::OnLevelDataLoaded() {
  StartMiniGame(LevelManager::Session().MiniGameType, LevelManager::Session().MiniGameLevelIndex);
}

void MiniGameSystemManager::OnLevelRestarted() {
  if (!CurrentMiniGameManager->HasOwnRestartSystem()) DisposeMiniGame(false, true);
}

void MiniGameSystemManager::OnChestRoomOpening(const ILightAndShadowSettingsOverridable& chestRoom) {
  _overlays.Close();
  _lighting->Apply(chestRoom.Lighting());
}

void MiniGameSystemManager::OnChestRoomClosed() {
  _overlays.Reopen();
  if (CurrentMiniGameManager) _lighting->Apply(CurrentMiniGameManager->Lighting());
}

}  // namespace zestivo
