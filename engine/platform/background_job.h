#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace zestivo {

/// Runs one function on a thread of its own whenever it is asked to. Requests made during a run give one further run.
/// Declare it after everything that the function uses.
class BackgroundJob {
 public:
  explicit BackgroundJob(std::function<void()> work) : _work(std::move(work)) {}
  /// Finishes what was requested.
  ~BackgroundJob();

  /// Never waits for the work. Any thread may call it.
  void Request();
  void WaitUntilIdle();

 private:
  void Serve();

  std::function<void()> _work;
  std::mutex _mutex;
  std::condition_variable _changed;
  bool _requested = false;
  bool _running = false;
  bool _stopping = false;
  std::thread _thread;  ///< Started by the first request.
};

}  // namespace zestivo
