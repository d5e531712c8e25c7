/*
 * Follows one level through the game's signals and a check after each frame, and fills in its
 * report. The constructor reads the session, so it must run once the level is loaded. Signals
 * bring the score, the finish and the moment to hash the scene, while Observe keeps time and
 * settles the result when the level gives way or runs over its limit.
 */
#include "tools/autoplay/level_watch.h"

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "game/framework/game_manager.h"
#include "game/framework/hosting/mini_game_system_manager.h"
#include "game/framework/levels/level_manager.h"
#include "game/framework/progress/game_data_manager.h"
#include "tools/autoplay/state_hash.h"

namespace zestivo::autoplay {

LevelWatch::LevelWatch() : _start(Time::Now()), _lastNow(_start) {
  const LevelManager::SessionData& session = LevelManager::Session();
  _report = {.level = session.CurrentLevelIndex + 1,
             .id = NameOf(session.CurrentLevelID),
             .game = GameManager::MiniGameSystemManager().FindTemplate(session.MiniGameType)->name,
             .variant = session.MiniGameLevelIndex};

  // A game that is already there is followed now; one that a restart puts in its place is picked
  // up by the signal below.
  FollowGame();
  MiniGameSystemManager::MiniGameStarted.Connect(this, &LevelWatch::FollowGame);
  // The finished game is still in the scene when its disposal is announced.
  MiniGameSystemManager::MiniGameFinished.Connect(this, &LevelWatch::TakeHash);
  LevelManager::Scored.Connect(this, [this](int amount, FeedbackType) { _report.score += amount; });
  LevelManager::LevelRestarted.Connect(this, [this] { _report.score = 0; });
}

void LevelWatch::Observe(double seconds) {
  // The exchange gives the previous frame's game time. If it equals the present one, the frame's
  // length is added to a total that runs over the whole level.
  if (std::exchange(_lastNow, Time::Now()) == Time::Now()) _secondsStoodStill += seconds;
  if (!_outcome) _report.seconds = Time::Now() - _start;
  _report.money = GameDataManager::Score();

  if (HasMovedOn()) {
    _report.result = _outcome.value_or(Result::Stuck);
  } else if (IsOverdue()) {
    // An overdue level may not have announced its game's disposal, so the scene is hashed as it
    // stands. The result keeps its initial Stuck, even after a win that did not lead on.
    TakeHash();
  }
}

bool LevelWatch::HasMovedOn() const { return LevelManager::Session().CurrentLevelIndex + 1 != _report.level; }

// A level that has finished in time gets as long again to make way for the next.
bool LevelWatch::IsOverdue() const {
  // A game that finishes at 170 seconds gives its level until 360; without a finish it is over at
  // 180.
  return _secondsStoodStill >= kLimitSeconds || Time::Now() - _start >= kLimitSeconds * (_outcome ? 2 : 1);
}

void LevelWatch::FollowGame() {
  if (MiniGameManager* game = MiniGameSystemManager::CurrentMiniGameManager.Get()) {
    game->Finished.Connect(this, [this](bool isSuccessful, const Table&) { OnFinished(isSuccessful); });
  }
}

void LevelWatch::OnFinished(bool isSuccessful) {
  // The first finish stands: a win after a restart does not replace an earlier loss.
  if (_outcome) return;
  _outcome = isSuccessful ? Result::Won : Result::Lost;
  _report.seconds = Time::Now() - _start;
}

void LevelWatch::TakeHash() { _report.stateHash = StateHash(Scene::Root()); }

}  // namespace zestivo::autoplay
