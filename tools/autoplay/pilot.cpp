/*
 * Gives the finger to the topmost interruption that needs it, or else to the scripted player of
 * the running game. Act chooses the task anew on each call, and a change of task drops the routine
 * and whatever the finger was doing. Otherwise the routine goes on from its last wait, until it
 * ends or fails.
 */
#include "tools/autoplay/pilot.h"

#include "engine/core/log.h"
#include "game/framework/game_manager.h"
#include "game/framework/hosting/mini_game_system_manager.h"
#include "game/framework/levels/level_manager.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {
namespace {

constexpr float kShareOfOptionsTaken = 0.6f;

Player& PlayerOf(const MiniGameManager& game) {
  // Qualified, because the unqualified name would find this function's own namespace first and
  // hide the other one.
  return autoplay::PlayerOf(GameManager::MiniGameSystemManager().FindTemplate(game.GameType())->name);
}

}  // namespace

MiniGameManager* RunningGame() {
  MiniGameManager* game = MiniGameSystemManager::CurrentMiniGameManager.Get();
  return game && GameManager::MiniGameSystemManager().IsMiniGameRunning() ? game : nullptr;
}

Pilot::Pilot(uint64_t seed) : _finger(0, seed) {
  // A game with its own restart system keeps its manager, but nothing that its player was looking at.
  LevelManager::LevelRestarted.Connect(this, &Pilot::KeepHandsOff);
}

void Pilot::Act() {
  TurnTo(ChooseTask());
  if (_task == Task{}) return;
  if (!_routine) _routine.emplace(Perform(_task));

  const bool survived = Guarded("the scripted player", [&] {
    const Wait& wait = _routine->Waiting();
    // A wait for a physics step is resumed on the next call, without asking whether it is over.
    if (wait.kind == Wait::Kind::PhysicsStep || wait.IsOver()) _routine->Resume();
    _routine->RethrowFailure();
  });
  if (survived && !_routine->IsDone()) return;
  // A bubble that was handled, or whose handler failed, is no longer wanted but stays noticed, so
  // it is not taken up again during this appearance.
  _wanted.erase(_task.interruption);
  KeepHandsOff();
}

Pilot::Task Pilot::ChooseTask() {
  // Every one is asked, or a bubble that goes and comes back behind a popup would not be noticed anew.
  const Interruption* topmost = nullptr;
  for (const Interruption& interruption : Interruptions()) {
    // NeedsHandling must stay on the left: it also keeps track of appearances, and the short
    // circuit would skip it once a topmost one is found.
    if (NeedsHandling(interruption) && !topmost) topmost = &interruption;
  }
  return topmost ? Task{.interruption = topmost} : Task{.game = RunningGame()};
}

bool Pilot::NeedsHandling(const Interruption& interruption) {
  const bool isPresent = interruption.isPresent();
  if (!interruption.isOptional) return isPresent;
  if (!isPresent) {
    _noticed.erase(&interruption);
    _wanted.erase(&interruption);
  } else if (_noticed.insert(&interruption).second && _finger.Whim().Chance(kShareOfOptionsTaken)) {
    _wanted.insert(&interruption);
  }
  return _wanted.contains(&interruption);
}

void Pilot::TurnTo(const Task& task) {
  // An unchanged task returns here, which lets its routine carry on across frames.
  if (std::exchange(_task, task) == task) return;
  _routine.reset();
  _finger.Abandon();
}

// The task is taken by value, so the coroutine has its own copy when _task changes.
Routine Pilot::Perform(Task task) {
  co_await RealSeconds(GlanceSeconds(task.interruption));
  do {
    if (task.interruption) {
      co_await task.interruption->handle(_finger);
    } else {
      co_await PlayerOf (*task.game)(_finger, *task.game);
    }
    co_await _finger.Release();
    // Games and interruptions that must be answered go round until the task changes; an optional
    // one leaves after a single pass. The finger is released each time, so no pass begins with it
    // held down.
    co_await _finger.React();
  } while (!task.interruption || !task.interruption->isOptional);
}

}  // namespace zestivo::autoplay
