/*
 * Carries a won slice through its ceremony: the piece flies to the presenting spot, is paid there,
 * flies back, and only then does the caller's action run. SetSlice settles beforehand whether the
 * slice holds a tool or money, and Piece and GiveReward both follow that choice. The three signals
 * let others time their effects to the steps.
 */
#include "game/ui/rewards/wheel/slice.h"

#include "engine/animation/tween.h"
#include "game/framework/game_manager.h"
#include "game/framework/haptics/vibration_manager.h"
#include "game/ui/rewards/tools/rewarded_object_manager.h"
#include "game/ui/rewards/wheel/wheel_of_fortune_manager.h"

namespace zestivo::wheel_of_fortune {

namespace {

constexpr float kStepSeconds = 0.5f;
constexpr float kPresentedScale = 1.3f;

Tween Fly(Node& piece, Vec3 position, Vec3 euler, float scale) {
  Tween::Rotate(piece, euler, kStepSeconds);
  Tween::Scale(piece, scale, kStepSeconds);
  return Tween::Move(piece, position, kStepSeconds);
}

}  // namespace

void Slice::SetSlice(MiniGameTypes type) {
  if (!_settings.isItem) return;
  // The game is compared first, so the tool's status is looked up only for the upcoming game.
  _settings.isItem = type == WheelOfFortuneManager::Instance->UpcomingMiniGame() &&
                     GameManager::RewardedObjectManager().GetItemData(type, _settings.toolID) == ItemStatus::Lock;
  _settings.itemSlice->SetActive(_settings.isItem);
  _settings.moneySlice->SetActive(!_settings.isItem);
}

Node& Slice::Piece() const {
  const Ref<Node>& piece = _settings.isItem ? _settings.itemSlice : _settings.moneySlice;
  // Without a node for the current kind, the slice's own node flies instead.
  return piece ? *piece : GetNode();
}

void Slice::OnSelected(std::function<void()> action) {
  // The pose has to be saved before the flight starts, since MyReset returns the piece to it.
  _beforePos = Piece().Position();
  _beforeRot = Piece().Euler();
  const Node& target = *_settings.targetTransform;
  Fly(Piece(), target.Position(), target.Euler(), kPresentedScale).OnComplete([this, action] {
    VibrationManager::StopAllHaptics();
    GiveReward();
    // Both timers start at the payment: the way back begins after 0.5 s and takes 0.5 s, so the
    // action at 1 s finds the piece home.
    Tween::After(*this, kStepSeconds, [this] { MyReset(); });
    Tween::After(*this, 2 * kStepSeconds, action);
  });
  Presenting.Raise();
}

void Slice::GiveReward() {
  WheelOfFortuneManager& level = *WheelOfFortuneManager::Instance;
  if (_settings.isItem) {
    GameManager::RewardedObjectManager().Select(level.UpcomingMiniGame(), _settings.toolID);
  } else {
    level.GainScore(_settings.moneyReward, FeedbackType::SmallFeedback);
  }
  Paid.Raise();
}

void Slice::MyReset() {
  Fly(Piece(), _beforePos, _beforeRot, 1);
  Returning.Raise();
}

}  // namespace zestivo::wheel_of_fortune
