#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/core/value.h"

namespace zestivo::sdk {

/// Runs for sends without data: `{this, &Class::Method}`, `&Function` or a closure.
using Callback = Delegate<>;
/// Runs for sends with data.
using DataCallback = Delegate<const Value&>;
using TextCallback = Delegate<const std::string&>;

inline constexpr std::string_view NO_FILTER_KEY = "_NF";

struct ListenerOptions {
  std::string_view filter = NO_FILTER_KEY;
  /// Holds for every listener of the name and filter; the last subscription decides.
  bool triggerOnce = false;
  /// A position beyond the end appends.
  uint32_t position = UINT32_MAX;
};

/// Named events and the memory of which were ever sent. Reached through `QuorvelSDK`, on the main thread only.
class EventBus {
 public:
  /// The listeners of one name and filter.
  class Event {
   public:
    void SetTriggerOnce(bool triggerOnce) { _triggerOnce = triggerOnce; }

    void AddListener(const Callback& callback, uint32_t at = UINT32_MAX) { _callbacks.Insert(at, callback); }
    void AddListener(const DataCallback& callback, uint32_t at = UINT32_MAX) { _objCallbacks.Insert(at, callback); }
    void AddTextListener(const TextCallback& callback) { _strCallbacks.Connect(callback); }
    void RemoveListener(const Callback& callback) { _callbacks.Disconnect(callback); }
    void RemoveListener(const DataCallback& callback) { _objCallbacks.Disconnect(callback); }
    void RemoveTextListener(const TextCallback& callback) { _strCallbacks.Disconnect(callback); }

    void Invoke();
    void Invoke(const Value& data);
    void InvokeText(const std::string& text);

   private:
    /// False when the event may run only once and has.
    bool Trigger();

    bool _triggerOnce = false;
    bool _triggered = false;
    Signal<> _callbacks;
    Signal<const std::string&> _strCallbacks;
    Signal<const Value&> _objCallbacks;
  };

  /// Load hook.
  static void Init();

  static void AddListener(std::string_view name, const Callback& callback, const ListenerOptions& options = {});
  static void AddListener(std::string_view name, const DataCallback& callback, const ListenerOptions& options = {});
  /// No send reaches a text listener.
  static void AddTextListener(std::string_view name, const TextCallback& callback, const ListenerOptions& options = {});

  /// Removes the last equal listener. Logs and throws `std::out_of_range` when nobody ever listened to the name.
  static void RemoveListener(std::string_view name, const Callback& callback, std::string_view filter = NO_FILTER_KEY);
  static void RemoveListener(std::string_view name, const DataCallback& callback,
                             std::string_view filter = NO_FILTER_KEY);

  /// With data it reaches only the data listeners, without it only the plain ones. A listener that throws is logged
  /// and ends the delivery.
  static void SendSDKEvent(std::string_view name, const Value& data = {}, std::string_view filter = NO_FILTER_KEY);

  /// Marks the name emitted and gives a direct way to deliver it, which neither allocates nor catches.
  static void BindSDKEventInvoker(std::string_view name, Callback& invoker, std::string_view filter = NO_FILTER_KEY);
  static void BindSDKEventInvoker(std::string_view name, DataCallback& invoker,
                                  std::string_view filter = NO_FILTER_KEY);

  template <class... Names>
  static bool IsEventEmitted(const Names&... names) {
    return (IsUniqueEvent(names) && ...);
  }
  static bool IsUniqueEvent(std::string_view name);

  /// Runs the callback now if the name was emitted. Otherwise subscribes it, and it stays subscribed.
  static void DoIfOrWhenOccured(std::string_view name, const Callback& callback);

  /// When all the names are emitted, they stop being so at the next late frame.
  template <class... Names>
  static bool ConsumeIfEmitted(const Names&... names) {
    if (!IsEventEmitted(names...)) return false;
    (Consume(names), ...);
    return true;
  }
  static void RemoveConsumedEvents();

 private:
  static void Consume(std::string_view name);
};

}  // namespace zestivo::sdk
