#include "sdk/core/event_bus.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/log.h"
#include "sdk/core/event_names.h"
#include "sdk/core/text_map.h"

namespace zestivo::sdk {
namespace {

using Event = EventBus::Event;

struct Bus {
  /// By name, then by filter. Entries are never removed, so invokers can point at them.
  TextMap<TextMap<Event>> listeners;
  TextSet emitted;
  TextSet consumed;
};

Bus& TheBus() {
  // Never destroyed: other statics unsubscribe as the process ends.
  static Bus& bus = *new Bus;
  return bus;
}

void MarkEmitted(std::string_view name) {
  if (!EventBus::IsUniqueEvent(name)) TheBus().emitted.emplace(name);
}

Event& EntryOf(std::string_view name, std::string_view filter) {
  return FindOrAdd(FindOrAdd(TheBus().listeners, name), filter);
}

Event& EntryToJoin(std::string_view name, const ListenerOptions& options) {
  Event& entry = EntryOf(name, options.filter);
  entry.SetTriggerOnce(options.triggerOnce);
  return entry;
}

Event& ExistingEntry(std::string_view name, std::string_view filter) {
  if (const auto filters = TheBus().listeners.find(name); filters != TheBus().listeners.end()) {
    if (const auto entry = filters->second.find(filter); entry != filters->second.end()) return entry->second;
  }
  throw std::out_of_range(fmt::format("The event '{}' has no listeners under the filter '{}'", name, filter));
}

Event& EntryToLeave(std::string_view name, std::string_view filter) {
  try {
    return ExistingEntry(name, filter);
  } catch (const std::out_of_range& failure) {
    Log::Error(failure.what());
    throw;
  }
}

}  // namespace

bool Event::Trigger() { return !(std::exchange(_triggered, true) && _triggerOnce); }

void Event::Invoke() {
  if (Trigger()) _callbacks.Raise();
}

void Event::Invoke(const Value& data) {
  if (Trigger()) _objCallbacks.Raise(data);
}

void Event::InvokeText(const std::string& text) {
  if (Trigger()) _strCallbacks.Raise(text);
}

void EventBus::Init() { AddListener(events::kLateUpdate, &RemoveConsumedEvents); }

void EventBus::AddListener(std::string_view name, const Callback& callback, const ListenerOptions& options) {
  EntryToJoin(name, options).AddListener(callback, options.position);
}

void EventBus::AddListener(std::string_view name, const DataCallback& callback, const ListenerOptions& options) {
  EntryToJoin(name, options).AddListener(callback, options.position);
}

void EventBus::AddTextListener(std::string_view name, const TextCallback& callback, const ListenerOptions& options) {
  EntryToJoin(name, options).AddTextListener(callback);
}

void EventBus::RemoveListener(std::string_view name, const Callback& callback, std::string_view filter) {
  EntryToLeave(name, filter).RemoveListener(callback);
}

void EventBus::RemoveListener(std::string_view name, const DataCallback& callback, std::string_view filter) {
  EntryToLeave(name, filter).RemoveListener(callback);
}

void EventBus::SendSDKEvent(std::string_view name, const Value& data, std::string_view filter) {
  MarkEmitted(name);
  if (!TheBus().listeners.contains(name)) return;
  Guarded(name, [&] {
    Event& entry = ExistingEntry(name, filter);
    data.IsNull() ? entry.Invoke() : entry.Invoke(data);
  });
}

void EventBus::BindSDKEventInvoker(std::string_view name, Callback& invoker, std::string_view filter) {
  MarkEmitted(name);
  invoker = [&entry = EntryOf(name, filter)] { entry.Invoke(); };
}

void EventBus::BindSDKEventInvoker(std::string_view name, DataCallback& invoker, std::string_view filter) {
  MarkEmitted(name);
  invoker = [&entry = EntryOf(name, filter)](const Value& data) { entry.Invoke(data); };
}

bool EventBus::IsUniqueEvent(std::string_view name) { return TheBus().emitted.contains(name); }

void EventBus::DoIfOrWhenOccured(std::string_view name, const Callback& callback) {
  IsUniqueEvent(name) ? callback() : AddListener(name, callback);
}

void EventBus::Consume(std::string_view name) { TheBus().consumed.emplace(name); }

void EventBus::RemoveConsumedEvents() {
  Bus& bus = TheBus();
  for (const std::string& name : bus.consumed) bus.emitted.erase(name);
  bus.consumed.clear();
}

}  // namespace zestivo::sdk
