#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/scene/component.h"
#include "game/art/cache.h"

namespace zestivo {

/// A piece of work that runs in turns. It has a thread of its own, but runs only while `RunFor` waits for it, so it is
/// never at work at the same time as the caller, which runs the game between turns. It gives the turn back at a
/// look-up in the art caches (or an `art::MayPause`) once its time is up: a turn lasts its time and what the work
/// does up to its next look-up.
class PausableJob {
 public:
  explicit PausableJob(std::function<void()> work);
  PausableJob(const PausableJob&) = delete;
  PausableJob& operator=(const PausableJob&) = delete;
  /// Runs what is left to its end.
  ~PausableJob();

  /// Lets the work go on for about that long, or to its end. True once it has ended.
  bool RunFor(double milliseconds);
  bool IsDone() const { return _isDone; }

 private:
  static void Checkpoint();
  /// For the work: runs that on the caller's thread, which waits for the worker meanwhile.
  static void RunOnCaller(const std::function<void()>& work);
  void Work();
  void HandBack();

  std::function<void()> _work;
  std::thread _thread;
  std::mutex _mutex;
  std::condition_variable _turnChanged;
  bool _isWorkersTurn = false;
  bool _isDone = false;
  const std::function<void()>* _callersWork = nullptr;
  std::exception_ptr _callersError;
  std::chrono::steady_clock::time_point _turnEnds;
};

/// Makes, a little in each frame, what the coming levels will need: each job runs under the owner that it is given,
/// so that what it leaves in the caches can be let go with that owner.
class WarmUpQueue final : public Component {
 public:
  struct Settings {
    /// The time that each frame gives to the jobs. Zero gives each job one look-up a frame.
    double millisecondsPerFrame = 5;
  };

  explicit WarmUpQueue(Settings settings) : _settings(settings) {}

  /// An empty job is ignored.
  void Add(art::Owner owner, std::function<void()> job);
  /// Runs to their end, now, all jobs that are left for that owner, and those before them.
  void Finish(art::Owner owner);
  /// Runs all that is left, now.
  void Finish();
  /// Drops the jobs for that owner, after finishing the one under way, if it is one of them.
  void Drop(art::Owner owner);
  /// Leaves that many frames from now alone, such as those of a level's start.
  void Rest(int frames) { _framesToRest = std::max(_framesToRest, frames); }
  /// A job for the owner is waiting or under way.
  bool IsWarming(art::Owner owner) const;

  /// How long the jobs of every queue have run, in this process.
  static double MillisecondsWorked() { return _millisecondsWorked; }

 private:
  struct Job {
    art::Owner owner;
    std::function<void()> work;
  };

  void OnStart() override { StartRoutine(Work()); }
  /// What has begun must end, since it cannot be stopped half-way, and while all that it may reach still exists: the
  /// scene is disabled whole before any of it is destroyed.
  void OnDisable() override { _running.reset(); }
  void OnDestroy() override { _jobs.clear(); }

  Routine Work();
  /// Gives the job under way, or else the next, that long. False when there is nothing to do.
  bool RunFirstFor(double milliseconds);

  Settings _settings;
  int _framesToRest = 0;
  /// Those that have not begun.
  std::deque<Job> _jobs;
  std::optional<PausableJob> _running;
  art::Owner _runningFor = art::kProcess;

  static inline double _millisecondsWorked = 0;
};

}  // namespace zestivo
