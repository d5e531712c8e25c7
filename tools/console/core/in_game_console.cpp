/*
 * Captures engine log lines into a bounded buffer and settles once, by the device's advertising
 * id, whether the console may be used. A line goes from the listener through Capture, which checks
 * attachment and type, to Append, which stores it under the buffer's lock. Once the device is
 * allowed, each stored line also posts a signal for RunMainThreadWork to raise. Detaching takes
 * two steps: RequestDetach sets flags on whatever thread it is called, and the next main-thread
 * pump drops the listener and the config signals.
 */
#include "tools/console/core/in_game_console.h"

#include <algorithm>

#include "tools/console/core/in_game_console_config.h"
#include "tools/console/core/sha256.h"

namespace zestivo::console {
namespace {

// No level maps to Assert, so an entry of that type can come only from a direct call of Capture.
LogType TypeOf(LogLevel level) {
  switch (level) {
    case LogLevel::Error:
      return LogType::Error;
    case LogLevel::Warning:
      return LogType::Warning;
    case LogLevel::Exception:
      return LogType::Exception;
    case LogLevel::Info:
      break;
  }
  return LogType::Log;
}

/// A line's first line is what happened; the lines after it, when there are any, say where.
LogEntry EntryOf(LogType type, std::string_view message) {
  // "Failed\nat A\nat B" gives the condition "Failed" and the stack trace "at A\nat B". Without a
  // line break the stack trace stays empty.
  const size_t end = message.find('\n');
  if (end == std::string_view::npos) return {type, std::string(message), {}};
  return {type, std::string(message.substr(0, end)), std::string(message.substr(end + 1))};
}

/// The ids that platforms give when tracking is limited: nothing but zeros and dashes.
bool IsBlank(const std::string& id) {
  // An empty id counts as blank too, since `all_of` holds for an empty range.
  return std::ranges::all_of(id, [](char c) { return c == '0' || c == '-'; });
}

}  // namespace

void ThreadedEvent::Connect(std::function<void()> listener) {
  const std::scoped_lock lock(_mutex);
  _listeners.push_back(std::make_shared<const std::function<void()>>(std::move(listener)));
}

void ThreadedEvent::Raise() const {
  std::vector<std::shared_ptr<const std::function<void()>>> snapshot;
  {
    const std::scoped_lock lock(_mutex);
    snapshot = _listeners;
  }
  // The listeners run after the lock is released, so one of them may call Connect without a
  // deadlock. The shared pointers keep the copied listeners alive meanwhile.
  for (const auto& listener : snapshot) (*listener)();
}

InGameConsole::InGameConsole(AllowListReader readAllowList) : _readAllowList(std::move(readAllowList)) {
  if (_instance) throw std::logic_error("Only one console can run at a time");
  _instance = this;
  Attach();
}

InGameConsole::~InGameConsole() {
  DetachNow();
  _instance = nullptr;
}

bool InGameConsole::StopAfterAnyException() { return _instance ? _instance->_stopAfterAnyException.load() : true; }

// Without a console the action is dropped, not kept for a later one.
void InGameConsole::RunOnMainThread(std::function<void()> action) {
  if (_instance) _instance->Post(std::move(action));
}

void InGameConsole::Post(std::function<void()> action) {
  const std::scoped_lock lock(_mainThreadActionsMutex);
  _mainThreadActions.push_back(std::move(action));
}

size_t InGameConsole::PendingActionCount() const {
  const std::scoped_lock lock(_mainThreadActionsMutex);
  return _mainThreadActions.size();
}

void InGameConsole::Attach() {
  InGameConsoleConfig::LogTypeHandlingIsChanged.Connect(this, &InGameConsole::OnLogTypeHandlingIsChanged);
  InGameConsoleConfig::MaxTrackedLogCountIsChanged.Connect(this, &InGameConsole::OnMaxTrackedLogCountIsChanged);
  InGameConsoleConfig::StopAfterAnyExceptionFlagIsChanged.Connect(this,
                                                                  &InGameConsole::OnStopAfterAnyExceptionFlagIsChanged);
  // Set before the listener exists, because Capture ignores lines while this is false and the
  // first one could arrive at once.
  _attached = true;
  _listener = std::make_unique<Log::Listener>(
      [this](LogLevel level, std::string_view message) { OnLogMessageReceived(level, message); });
}

void InGameConsole::RequestDetach() {
  _attached = false;
  _detachRequested = true;
}

void InGameConsole::DetachNow() {
  // Cleared first, so that lines still arriving while the listener is being removed are ignored.
  _attached = false;
  _listener.reset();
  InGameConsoleConfig::LogTypeHandlingIsChanged.Disconnect(this, &InGameConsole::OnLogTypeHandlingIsChanged);
  InGameConsoleConfig::MaxTrackedLogCountIsChanged.Disconnect(this, &InGameConsole::OnMaxTrackedLogCountIsChanged);
  InGameConsoleConfig::StopAfterAnyExceptionFlagIsChanged.Disconnect(
      this, &InGameConsole::OnStopAfterAnyExceptionFlagIsChanged);
}

void InGameConsole::OnMaxTrackedLogCountIsChanged(int maxLogCount) {
  // A request for 0 becomes 1 and one for 9000 becomes 5000. A lower limit trims the buffer only
  // at the next append.
  _maxTrackedLogCount = std::clamp(maxLogCount, 1, kMostTrackedLogCount);
}

void InGameConsole::OnLogMessageReceived(LogLevel level, std::string_view message) { Capture(TypeOf(level), message); }

void InGameConsole::Capture(LogType type, std::string_view message) {
  if (!_attached) return;
  if (type == LogType::Exception || type == LogType::Assert) {
    ExceptionOccured.Raise();
    if (_stopAfterAnyException) {
      // The entry that stops the capture is stored even when its type is switched off in
      // `_allowedLogs`, so the buffer ends with the cause.
      Append(EntryOf(type, message));
      RequestDetach();
      return;
    }
  }
  if (_allowedLogs & Bit(type)) Append(EntryOf(type, message));
}

// The engine's log delivers one line at a time, so appending here keeps the lines in their order and needs no
// thread of its own; the lock is held only for a few moves.
void InGameConsole::Append(LogEntry entry) {
  const std::scoped_lock lock(_queueMutex);
  if (!_isActivelyTracking) return;
  const size_t limit = static_cast<size_t>(_maxTrackedLogCount.load());
  const bool shifted = _logs.size() >= limit;
  // Makes room for one more entry, also after the limit has been lowered: with 200 entries and a
  // limit of 50 it erases 151, and the push brings the 49 left to 50.
  if (shifted) _logs.erase(_logs.begin(), _logs.begin() + static_cast<std::ptrdiff_t>(_logs.size() - limit + 1));
  _logs.push_back(std::move(entry));
  // Before the gate opens no one listens, and on a device that never gets its id nothing would drain the queue.
  if (_gate == Gate::Allowed) Post(shifted ? _raiseShifted : _raiseCountChanged);
}

int InGameConsole::LogCount() const {
  const std::scoped_lock lock(_queueMutex);
  return static_cast<int>(_logs.size());
}

bool InGameConsole::TryGetLogItem(int index, LogEntry& log) const {
  const std::scoped_lock lock(_queueMutex);
  if (index < 0 || static_cast<size_t>(index) >= _logs.size()) return false;
  // Copied under the lock, so the caller's entry outlives a shift of the buffer. Index 0 is the
  // oldest entry, and an index names a newer one after each shift.
  log = _logs[static_cast<size_t>(index)];
  return true;
}

// Every doubtful case refuses: no id, a blank id, no list, or an exception from the reader or the
// digest. The comparison is exact and Sha256 writes lowercase digits, so a listed digest in
// uppercase never matches.
bool InGameConsole::IsAllowed(const std::optional<std::string>& advertisingId) const {
  if (!advertisingId || IsBlank(*advertisingId)) return false;
  try {
    const std::optional<std::vector<std::string>> allowed = _readAllowList ? _readAllowList() : std::nullopt;
    if (!allowed) return false;
    return std::ranges::find(*allowed, Sha256(*advertisingId)) != allowed->end();
  } catch (const std::exception&) {
    return false;
  }
}

void InGameConsole::OnIdentifier(const std::optional<std::string>& advertisingId) {
  // The exchange lets one caller through even when several threads arrive together.
  if (_gateAsked.exchange(true)) return;
  if (IsAllowed(advertisingId)) {
    _gate = Gate::Allowed;
    Post([this] { DeviceAllowed.Raise(); });
    return;
  }
  RequestDetach();
  {
    const std::scoped_lock lock(_queueMutex);
    _logs = {};
    // Stops a line that had already passed the check in Capture on another thread from refilling
    // the emptied buffer.
    _isActivelyTracking = false;
  }
  // Set last, after the detach has been requested. Were it set before, a pump could find the
  // device refused with no detach pending and report that its work was over too early.
  _gate = Gate::Refused;
}

bool InGameConsole::RunMainThreadWork() {
  if (_detachRequested.exchange(false)) DetachNow();
  std::deque<std::function<void()>> actions;
  {
    const std::scoped_lock lock(_mainThreadActionsMutex);
    // The swap lets the actions run without the lock, so they may post again. What they post waits
    // for the next call, which keeps one call from running endlessly.
    actions.swap(_mainThreadActions);
  }
  for (const auto& action : actions) Guarded("a console action", action);
  return _gate != Gate::Refused || _attached || _detachRequested;
}

}  // namespace zestivo::console
