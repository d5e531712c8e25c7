#include "game/framework/hosting/warm_up_queue.h"

#include "engine/core/log.h"

namespace zestivo {

void WarmUpQueue::Add(std::function<void()> job) {
  if (job) _jobs.push_back(std::move(job));
}

void WarmUpQueue::Finish() {
  while (!_jobs.empty()) RunNext();
}

// The first frame is left alone, so that the loading screen appears at once.
Routine WarmUpQueue::Work() {
  co_await NextFrame();
  while (!_jobs.empty()) {
    RunNext();
    co_await NextFrame();
  }
}

void WarmUpQueue::RunNext() {
  const std::function<void()> job = std::move(_jobs.front());
  _jobs.pop_front();
  Guarded("Warm-up", job);
}

}  // namespace zestivo
