/*
 * Runs the work on a thread started by the first request; one mutex guards the three flags, and
 * one condition variable signals requests, completion and shutdown alike.
 */
#include "engine/platform/background_job.h"

#include "engine/core/log.h"

namespace zestivo {

BackgroundJob::~BackgroundJob() {
  {
    const std::scoped_lock lock(_mutex);
    _stopping = true;
  }
  _changed.notify_all();
  if (_thread.joinable()) _thread.join();
}

void BackgroundJob::Request() {
  const std::scoped_lock lock(_mutex);
  _requested = true;
  if (!_stopping && !_thread.joinable()) _thread = std::thread(&BackgroundJob::Serve, this);
  _changed.notify_all();
}

void BackgroundJob::WaitUntilIdle() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return !_requested && !_running; });
}

void BackgroundJob::Serve() {
  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, [this] { return _requested || _stopping; });
    // A pending request outranks stopping, so the destructor's join waits for one last run.
    if (!_requested) return;
    // Cleared before the run, so that a request made during it survives.
    _requested = false;
    _running = true;
    lock.unlock();
    Guarded("a background job", _work);
    lock.lock();
    _running = false;
    _changed.notify_all();
  }
}

}  // namespace zestivo
