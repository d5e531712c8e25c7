#pragma once

#include <set>

#include "tools/autoplay/interruptions/interruptions.h"

namespace zestivo::autoplay {

/// Decides who has the finger, the mini-game's player or the handler of what lies over it, and runs that routine.
/// It lives outside the scene, so it goes on while the game is suspended and leaves no trace in it.
class Pilot final : public Object {
 public:
  /// How long it looks at an interruption, or with null at the mini-game, before it touches it.
  static float GlanceSeconds(const Interruption* at) { return at && !at->isOptional ? 1.1f : 0.6f; }

  explicit Pilot(uint64_t seed);

  /// Call one of these between frames.
  void Act();
  void KeepHandsOff() { TurnTo({}); }

 private:
  /// One of the two, or neither.
  struct Task {
    const Interruption* interruption = nullptr;
    Ref<MiniGameManager> game;

    bool operator==(const Task&) const = default;
  };

  Task ChooseTask();
  bool NeedsHandling(const Interruption& interruption);
  void TurnTo(const Task& task);
  Routine Perform(Task task);

  Finger _finger;
  Task _task;
  std::optional<Routine> _routine;
  /// The optional interruptions that are present, and those of them that it still means to take.
  std::set<const Interruption*> _noticed;
  std::set<const Interruption*> _wanted;
};

/// The running mini-game, or null from its finish to the next one's start.
MiniGameManager* RunningGame();

}  // namespace zestivo::autoplay
