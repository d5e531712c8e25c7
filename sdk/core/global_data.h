#pragma once

#include <array>
#include <memory>

#include "engine/core/signal.h"
#include "sdk/core/value_reading.h"

namespace zestivo::sdk {

enum class GlobalDataState { Empty, Created, Updated, Deleted };

/// A value that can be watched. Listeners run after the state and the value have changed.
class GlobalDataObject {
 public:
  using Listener = Delegate<GlobalDataObject&>;

  GlobalDataState CurrentState() const { return _dataState; }
  /// A deleted cell ignores it.
  void Set(Value value);
  template <class T>
  T GetData() const {
    return Unbox<T>(_data);
  }
  void Delete();

  void SetListener(GlobalDataState state, const Listener& listener) { ListenersOf(state).Connect(listener); }
  void RemoveListener(GlobalDataState state, const Listener& listener) { ListenersOf(state).Disconnect(listener); }
  /// These two are for every state.
  void SetListener(const Listener& listener);
  void RemoveListener(const Listener& listener);

 private:
  Signal<GlobalDataObject&>& ListenersOf(GlobalDataState state) {
    return _stateListeners.at(static_cast<size_t>(state));
  }

  Value _data;
  GlobalDataState _dataState = GlobalDataState::Empty;
  std::array<Signal<GlobalDataObject&>, 4> _stateListeners;
};

/// Named cells that live in memory for the process. Main thread only.
class GlobalData {
 public:
  using Cell = std::shared_ptr<GlobalDataObject>;

  /// Makes an empty cell for a new key.
  static Cell Get(std::string_view key);
  static Cell Set(std::string_view key, Value data);
  static bool Contains(std::string_view key);
  /// Throws `std::out_of_range` for a missing key.
  static void Delete(std::string_view key);
};

}  // namespace zestivo::sdk
