/*
 * Runs each new routine to its first wait at once, then resumes it when that wait is over.
 * Stopping only sets a flag, so a routine may stop itself or others while the list is being
 * walked; Sweep frees the entries later.
 */
#include "engine/scene/routine_runner.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace zestivo {
namespace {

// Incremented before use, so 0 remains RoutineId::None.
uint64_t lastRoutineId = 0;

}  // namespace

RoutineId RoutineRunner::Start(Component& owner, Routine routine) {
  const RoutineId id{++lastRoutineId};
  // Entries live on the heap, so this reference survives if the routine starts others and the list
  // grows.
  Entry& entry = *_entries.emplace_back(new Entry{id, owner, std::move(routine)});
  if (!Guarded("a routine", [&] { Step(entry); })) entry.ended = true;
  return id;
}

void RoutineRunner::Stop(RoutineId id) {
  for (const auto& entry : _entries) entry->ended |= entry->id == id;
}

void RoutineRunner::StopAllOf(const Component& owner) {
  for (const auto& entry : _entries) entry->ended |= entry->owner.Id() == owner.Id();
}

bool RoutineRunner::IsRunning(RoutineId id) const {
  return std::ranges::any_of(_entries, [&](const auto& entry) { return entry->id == id && !entry->ended; });
}

void RoutineRunner::Sweep() {
  // The locals of an ended routine may start or stop others as they are destroyed, so the list is settled first.
  std::vector<std::unique_ptr<Entry>> ended;
  for (auto& entry : _entries) {
    if (entry->ended || !entry->owner) ended.push_back(std::move(entry));
  }
  std::erase(_entries, nullptr);
}

void RoutineRunner::ResumeDue(bool afterPhysicsStep) {
  for (size_t i = 0, count = _entries.size(); i < count; ++i) {
    Entry& entry = *_entries[i];
    if (entry.ended || !entry.owner || entry.owner->GetNode().IsSuspended()) continue;
    const bool survived = Guarded("a routine", [&] {
      // A condition is user code: it may throw, hence the guard, or stop this very routine, hence
      // the second look at ended.
      if (IsDue(entry, afterPhysicsStep) && !entry.ended) Step(entry);
    });
    if (!survived) entry.ended = true;
  }
}

bool RoutineRunner::IsDue(const Entry& entry, bool afterPhysicsStep) {
  const Wait& wait = entry.routine.Waiting();
  if (afterPhysicsStep) return wait.kind == Wait::Kind::PhysicsStep;
  // A routine that ran in frame 7 goes on in frame 8 at the earliest.
  return entry.lastFrame != Time::FrameCount() && wait.IsOver();
}

void RoutineRunner::Step(Entry& entry) {
  entry.lastFrame = Time::FrameCount();
  entry.routine.Resume();
  entry.ended |= entry.routine.IsDone();
  // Comes last, so that the entry is marked as ended before the exception leaves.
  entry.routine.RethrowFailure();
}

}  // namespace zestivo
