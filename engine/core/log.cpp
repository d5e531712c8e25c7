/*
 * Delivers each log line to the registered listeners on the writing thread, under one mutex that
 * also guards their registration. A per-thread flag marks a delivery in progress, so that a write
 * from inside a callback returns early.
 */
#include "engine/core/log.h"

#include <fmt/core.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/core/type_name.h"

namespace zestivo {
namespace {

struct Listeners {
  std::mutex mutex;
  std::vector<const Log::Callback*> callbacks;
};

// Never destroyed: threads and static objects may still write while the process ends.
Listeners& AllListeners() {
  static auto* const listeners = new Listeners;
  return *listeners;
}

std::atomic<int> exceptionCount = 0;
thread_local bool isDelivering = false;

}  // namespace

Log::Listener::Listener(Callback callback) : _callback(std::move(callback)) {
  // Delivery holds this same mutex, so a callback must not create or destroy a Listener.
  const std::scoped_lock lock(AllListeners().mutex);
  AllListeners().callbacks.push_back(&_callback);
}

Log::Listener::~Listener() {
  const std::scoped_lock lock(AllListeners().mutex);
  std::erase(AllListeners().callbacks, &_callback);
}

void Log::Exception(const std::exception& exception, std::string_view where) {
  Write(LogLevel::Exception, fmt::format("{}: {} (in {})", TypeName(typeid(exception)), exception.what(), where));
}

void Log::Write(LogLevel level, std::string_view message) {
  // Counted before the early return, so an exception thrown by a listener is counted even though
  // its line is dropped.
  if (level == LogLevel::Exception) ++exceptionCount;
  // Must come before the lock: this thread already holds the mutex, which cannot be locked twice.
  if (isDelivering) return;
  const std::scoped_lock lock(AllListeners().mutex);
  isDelivering = true;
  for (const Callback* callback : AllListeners().callbacks) {
    Guarded("a log listener", [&] { (*callback)(level, message); });
  }
  isDelivering = false;
}

int Log::ExceptionCount() { return exceptionCount; }

}  // namespace zestivo
