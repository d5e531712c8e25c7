#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/core/value.h"

namespace zestivo::console {

/// An analytics event as the monitor received it from the router.
struct MonitoredEvent {
  std::string name;
  std::shared_ptr<const Table> parameters;  ///< Shared with the platforms, which add to it; may be null.
  std::string stamp;

  /// "hh:mm:ss" of the whole hours, minutes and seconds in `seconds`: 3725.5 is "01:02:05".
  static std::string Stamp(double seconds);
};

/// The events that the monitor shows, newest first, and those of them whose names hold the filter. It keeps the
/// latest `kMostEvents`, however long it stays open.
class MonitoredEvents {
 public:
  using Entry = std::shared_ptr<const MonitoredEvent>;

  static constexpr size_t kMostEvents = 500;

  void Add(MonitoredEvent event);
  /// Ordinal and case-sensitive; the empty filter lets every event through.
  void SetFilter(std::string filter);

  const std::string& Filter() const { return _filter; }
  const std::deque<Entry>& Shown() const { return _shown; }
  const std::deque<Entry>& Filtered() const { return _filter.empty() ? _shown : _filtered; }
  /// Changes whenever `Filtered` does.
  uint64_t Version() const { return _version; }

 private:
  bool Passes(const MonitoredEvent& event) const { return event.name.find(_filter) != std::string::npos; }

  std::deque<Entry> _shown;
  std::deque<Entry> _filtered;  ///< A list of its own only while there is a filter.
  std::string _filter;
  uint64_t _version = 0;
};

}  // namespace zestivo::console
