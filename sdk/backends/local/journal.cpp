/*
 * Records entries as lines of JSON, holding them in memory until Open lets them reach the file.
 * One mutex guards both the waiting list and the open flag, so a line either waits or is appended.
 */
#include "sdk/backends/local/journal.h"

#include <utility>

#include "engine/core/json.h"
#include "engine/core/time.h"
#include "engine/platform/paths.h"
#include "sdk/core/quorvel_sdk.h"

namespace zestivo::sdk {
namespace {

Table Entry(std::string_view type, const Table& content) {
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(Time::Wall().time_since_epoch());
  Table entry{{"time", int64_t{now.count()}}, {"type", type}};
  for (const auto& [key, value] : content) entry.Set(key, value);
  return entry;
}

}  // namespace

Journal::Journal(std::string_view name) : _file(Paths::Data(fmt::format("journals/{}.jsonl", name))) {
  QuorvelSDK::AddListener(events::kQuit, {this, &Journal::Flush});
}

void Journal::Open() {
  const std::lock_guard lock(_mutex);
  _isOpen = true;
  // Done under the lock, so the waiting lines go in before newer ones. A second Open finds none
  // left.
  for (const std::string& line : std::exchange(_waiting, {})) _file.Append(line);
}

void Journal::Write(std::string_view type, const Table& content) {
  std::string line = ToJson(Entry(type, content));
  const std::lock_guard lock(_mutex);
  // Before opening, entries past the first 500 are dropped.
  if (_isOpen) {
    _file.Append(line);
  } else if (_waiting.size() < kMaxWaiting) {
    _waiting.push_back(std::move(line));
  }
}

}  // namespace zestivo::sdk
