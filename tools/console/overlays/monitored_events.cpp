/*
 * Keeps the full list and the filtered one in step, so that an arriving event costs one name check
 * and only a new filter goes through the whole list.
 */
#include "tools/console/overlays/monitored_events.h"

#include <fmt/core.h>

#include <cmath>

namespace zestivo::console {

std::string MonitoredEvent::Stamp(double seconds) {
  const auto whole = static_cast<int64_t>(std::floor(std::max(seconds, 0.0)));
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

void MonitoredEvents::Add(MonitoredEvent event) {
  const auto entry = std::make_shared<const MonitoredEvent>(std::move(event));
  _shown.push_front(entry);
  if (!_filter.empty() && Passes(*entry)) _filtered.push_front(entry);
  if (_shown.size() > kMostEvents) {
    // Both lists run newest first, so if the event about to go is in the filtered list, it is at
    // the back there too.
    if (!_filtered.empty() && _filtered.back() == _shown.back()) _filtered.pop_back();
    _shown.pop_back();
  }
  ++_version;
}

void MonitoredEvents::SetFilter(std::string filter) {
  if (filter == _filter) return;
  _filter = std::move(filter);
  _filtered.clear();
  if (!_filter.empty())
    std::ranges::copy_if(_shown, std::back_inserter(_filtered), [this](const Entry& entry) { return Passes(*entry); });
  ++_version;
}

}  // namespace zestivo::console
