/*
 * Runs warm-up jobs in slices between frames, on a worker thread that takes turns with the caller.
 * In each frame that is not rested, the queue's routine calls RunFirstFor, which wraps the front
 * job in a PausableJob and gives it a time budget. RunFor passes the turn and waits; the worker
 * passes it back at a cache look-up, to borrow the caller's thread, or at its end. The mutex
 * guards _isWorkersTurn, which both sides wait on.
 */
#include "game/framework/hosting/warm_up_queue.h"

#include "engine/core/log.h"

namespace zestivo {
namespace {

// The cache hooks are given no job, so the static functions find theirs here; each worker thread
// has its own.
thread_local PausableJob* runningHere = nullptr;

}  // namespace

PausableJob::PausableJob(std::function<void()> work) : _work(std::move(work)) {}

PausableJob::~PausableJob() {
  // A job that never began is started here and run whole. The join in RunFor then leaves no
  // joinable thread, whose destruction would end the program.
  while (!RunFor(std::numeric_limits<double>::infinity())) {
  }
}

bool PausableJob::RunFor(double milliseconds) {
  if (_isDone) return true;
  std::unique_lock lock(_mutex);
  // Infinity cannot be converted to clock ticks; the latest time point keeps Checkpoint from
  // handing back in this turn.
  _turnEnds = std::isinf(milliseconds)
                  ? std::chrono::steady_clock::time_point::max()
                  : std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                           std::chrono::duration<double, std::milli>(milliseconds));
  _isWorkersTurn = true;
  if (_thread.joinable()) {
    _turnChanged.notify_all();
  } else {
    _thread = std::thread(&PausableJob::Work, this);
  }
  _turnChanged.wait(lock, [this] { return !_isWorkersTurn; });
  // The worker can ask for the caller's thread several times within one turn, so this loops until
  // it pauses or ends.
  while (_callersWork) {
    lock.unlock();
    try {
      (*_callersWork)();
    } catch (...) {
      _callersError = std::current_exception();
    }
    lock.lock();
    _callersWork = nullptr;
    _isWorkersTurn = true;
    _turnChanged.notify_all();
    _turnChanged.wait(lock, [this] { return !_isWorkersTurn; });
  }
  lock.unlock();
  if (_isDone) _thread.join();
  return _isDone;
}

void PausableJob::Work() {
  {
    std::unique_lock lock(_mutex);
    _turnChanged.wait(lock, [this] { return _isWorkersTurn; });
  }
  runningHere = this;
  art::SetLookUpHook(&PausableJob::Checkpoint);
  art::SetDrawingThreadRunner(&PausableJob::RunOnCaller);
  Guarded("Warm-up", _work);
  art::SetDrawingThreadRunner(nullptr);
  art::SetLookUpHook(nullptr);
  _work = {};
  const std::scoped_lock lock(_mutex);
  _isDone = true;
  _isWorkersTurn = false;
  _turnChanged.notify_all();
}

void PausableJob::Checkpoint() {
  // With a budget of 5 ms and look-ups at 3 and 7 ms, the work pauses at 7.
  if (std::chrono::steady_clock::now() >= runningHere->_turnEnds) runningHere->HandBack();
}

void PausableJob::RunOnCaller(const std::function<void()>& work) {
  PausableJob& job = *runningHere;
  {
    std::unique_lock lock(job._mutex);
    job._callersWork = &work;
    job._isWorkersTurn = false;
    job._turnChanged.notify_all();
    job._turnChanged.wait(lock, [&job] { return job._isWorkersTurn; });
  }
  if (job._callersError) std::rethrow_exception(std::exchange(job._callersError, nullptr));
}

void PausableJob::HandBack() {
  std::unique_lock lock(_mutex);
  _isWorkersTurn = false;
  _turnChanged.notify_all();
  _turnChanged.wait(lock, [this] { return _isWorkersTurn; });
}

void WarmUpQueue::Add(art::Owner owner, std::function<void()> job) {
  if (job) _jobs.push_back({owner, std::move(job)});
}

void WarmUpQueue::Finish(art::Owner owner) {
  while (IsWarming(owner)) RunFirstFor(std::numeric_limits<double>::infinity());
}

void WarmUpQueue::Finish() {
  while (RunFirstFor(std::numeric_limits<double>::infinity())) {
  }
}

void WarmUpQueue::Drop(art::Owner owner) {
  if (_running && _runningFor == owner) _running.reset();
  std::erase_if(_jobs, [owner](const Job& job) { return job.owner == owner; });
}

bool WarmUpQueue::IsWarming(art::Owner owner) const {
  return (_running && _runningFor == owner) || std::ranges::find(_jobs, owner, &Job::owner) != _jobs.end();
}

// The first frame is left alone, so that the loading screen appears at once.
Routine WarmUpQueue::Work() {
  co_await NextFrame();
  while (true) {
    if (_framesToRest > 0) {
      --_framesToRest;
    } else {
      RunFirstFor(_settings.millisecondsPerFrame);
    }
    co_await NextFrame();
  }
}

bool WarmUpQueue::RunFirstFor(double milliseconds) {
  if (!_running) {
    if (_jobs.empty()) return false;
    Job job = std::move(_jobs.front());
    _jobs.pop_front();
    _runningFor = job.owner;
    _running.emplace([job = std::move(job)] {
      const art::OwnerScope scope(job.owner);
      job.work();
    });
  }
  const auto start = std::chrono::steady_clock::now();
  // One call serves one job: the next job waits for another call, even if time is left.
  if (_running->RunFor(milliseconds)) _running.reset();
  _millisecondsWorked += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return true;
}

}  // namespace zestivo
