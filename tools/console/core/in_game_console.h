#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/signal.h"
#include "tools/console/core/log_entry.h"

namespace zestivo::console {

/// Listeners that any thread may add to and raise. A raise runs those present at that moment.
class ThreadedEvent {
 public:
  void Connect(std::function<void()> listener);
  void Raise() const;

 private:
  mutable std::mutex _mutex;
  std::vector<std::shared_ptr<const std::function<void()>>> _listeners;
};

/// The heart of the developer console: it captures the log into a bounded buffer from any thread, decides once
/// whether this device may see the console, and hands work to the main thread.
///
/// The log is captured from creation. The gate waits for the advertising id, which the attribution service has only
/// once it has started. A refused device costs nothing afterwards: capture ends, the buffer is emptied, nothing is
/// posted and the main-thread pump stops. Locks: the engine log's own, then the buffer's, then the action queue's.
class InGameConsole {
 public:
  static constexpr int kDefaultMaxTrackedLogCount = 200;
  /// The most entries the buffer will hold, whatever a command asks for.
  static constexpr int kMostTrackedLogCount = 5000;

  enum class Gate { Waiting, Allowed, Refused };

  using AllowListReader = std::function<std::optional<std::vector<std::string>>()>;

  /// Attaches at once. Only one console exists at a time; it is the one the static members reach.
  explicit InGameConsole(AllowListReader readAllowList);
  ~InGameConsole();
  InGameConsole(const InGameConsole&) = delete;
  InGameConsole& operator=(const InGameConsole&) = delete;

  static InGameConsole* Instance() { return _instance; }

  /// The console's stop flag, or the default one when there is no console.
  static bool StopAfterAnyException();
  /// Any thread. An action never runs while the queue's lock is held.
  static void RunOnMainThread(std::function<void()> action);

  /// Raised on the logging thread for every exception or assertion that reaches the capture.
  ThreadedEvent ExceptionOccured;
  /// Raised on the main thread after an append that dropped nothing, once the device is allowed.
  Signal<> LogCountChanged;
  /// Raised on the main thread after an append that dropped the oldest entries, once the device is allowed.
  Signal<> LogsShifted;
  /// Raised on the main thread once, when the gate has allowed the device: the view is built then.
  Signal<> DeviceAllowed;

  /// Takes a line as the log delivers it, on the thread that wrote it: what the capture keeps, and when it stops.
  /// Its first line is the entry's condition and the lines after it are its stack trace.
  void Capture(LogType type, std::string_view message);

  int LogCount() const;
  /// False for an index outside the buffer.
  bool TryGetLogItem(int index, LogEntry& log) const;

  /// The gate, from any thread. Only the first call decides; the allow-list is read then.
  void OnIdentifier(const std::optional<std::string>& advertisingId);
  Gate GateState() const { return _gate; }
  bool IsAttached() const { return _attached; }

  /// Main thread, every frame: finishes a detach and runs the posted actions. False once there will never be
  /// anything more to do, so that the caller can stop calling.
  bool RunMainThreadWork();
  size_t PendingActionCount() const;
  /// Whether `RunMainThreadWork` has something to do. Any thread.
  bool HasMainThreadWork() const { return _detachRequested || PendingActionCount() > 0; }

 private:
  void Attach();
  /// Safe inside the log callback: it only raises a flag, and the main thread unsubscribes.
  void RequestDetach();
  void DetachNow();
  void Post(std::function<void()> action);

  void OnLogTypeHandlingIsChanged(LogTypeSet allowedLogs) { _allowedLogs = allowedLogs; }
  void OnMaxTrackedLogCountIsChanged(int maxLogCount);
  void OnStopAfterAnyExceptionFlagIsChanged(bool flag) { _stopAfterAnyException = flag; }
  void OnLogMessageReceived(LogLevel level, std::string_view message);
  void Append(LogEntry entry);
  bool IsAllowed(const std::optional<std::string>& advertisingId) const;

  static inline InGameConsole* _instance = nullptr;

  std::atomic<bool> _stopAfterAnyException = true;
  std::atomic<int> _maxTrackedLogCount = kDefaultMaxTrackedLogCount;
  std::atomic<LogTypeSet> _allowedLogs = kAllLogTypes;

  mutable std::mutex _queueMutex;  // the buffer's lock
  std::deque<LogEntry> _logs;
  bool _isActivelyTracking = true;

  mutable std::mutex _mainThreadActionsMutex;
  std::deque<std::function<void()>> _mainThreadActions;

  AllowListReader _readAllowList;
  std::atomic<bool> _gateAsked = false;
  std::atomic<Gate> _gate = Gate::Waiting;
  std::atomic<bool> _attached = false;
  std::atomic<bool> _detachRequested = false;
  /// Made and destroyed on the main thread only.
  std::unique_ptr<Log::Listener> _listener;
  const std::function<void()> _raiseCountChanged = [this] { LogCountChanged.Raise(); };
  const std::function<void()> _raiseShifted = [this] { LogsShifted.Raise(); };
};

}  // namespace zestivo::console
