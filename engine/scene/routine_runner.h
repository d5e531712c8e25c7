#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace zestivo {

class Component;

/// Keeps the scene's routines and resumes them in the order they were started.
class RoutineRunner {
 public:
  RoutineId Start(Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAllOf(const Component& owner);
  bool IsRunning(RoutineId id) const;

  void ResumeAfterUpdate() { ResumeDue(false); }
  void ResumeAfterPhysicsStep() { ResumeDue(true); }
  /// Frees the routines that have ended. No routine may be on the call stack.
  void Sweep();

 private:
  struct Entry {
    RoutineId id;
    Ref<Component> owner;
    Routine routine;
    int64_t lastFrame = 0;
    bool ended = false;
  };

  void ResumeDue(bool afterPhysicsStep);
  static bool IsDue(const Entry& entry, bool afterPhysicsStep);
  static void Step(Entry& entry);

  std::vector<std::unique_ptr<Entry>> _entries;
};

}  // namespace zestivo
