#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/delegate.h"

namespace zestivo {

/// An ordered list of listeners.
///
/// Raising runs the list as it was at that moment and allocates nothing; listeners may connect, disconnect and raise
/// again. A listener ends with its receiver. One that throws ends the delivery, and the exception reaches the raiser.
template <class... Args>
class Signal {
 public:
  using Listener = Delegate<Args...>;

  constexpr Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  /// `receiver` is a pointer, a reference or a `Ref`; `function` is its method, or a closure that ends with it.
  /// A function without parameters may listen to any signal. The result disconnects a closure.
  template <class Receiver, class Function>
  Listener Connect(Receiver&& receiver, Function function) {
    auto* target = PointerTo(receiver);
    return Connect(Listener(Listener::KeyOf(target, function), Listener::Bind(target, function)));
  }
  Listener Connect(const Listener& listener) {
    Insert(SIZE_MAX, listener);
    return listener;
  }

  /// A position beyond the end appends.
  void Insert(size_t position, const Listener& listener) {
    Listeners list = Living();
    list.insert(list.begin() + std::min(position, list.size()), listener);
    _listeners = std::make_shared<const Listeners>(std::move(list));
  }

  /// Removes the last equal listener, if there is one.
  template <class Receiver, class Method>
  void Disconnect(Receiver&& receiver, Method method) {
    Remove(Listener::KeyOf(PointerTo(receiver), method));
  }
  void Disconnect(const Listener& listener) { Remove(listener._key); }
  void DisconnectAll() { _listeners.reset(); }

  void Raise(Args... args) const {
    const std::shared_ptr<const Listeners> snapshot = _listeners;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) listener(args...);
  }

  size_t ListenerCount() const { return _listeners ? std::ranges::count_if(*_listeners, &Listener::operator bool) : 0; }
  bool HasListeners() const { return ListenerCount() > 0; }

 private:
  using Listeners = std::vector<Listener>;

  template <class Receiver>
  static auto* PointerTo(Receiver& receiver) {
    if constexpr (std::is_pointer_v<Receiver>) {
      return receiver;
    } else if constexpr (requires { receiver.operator->(); }) {
      return receiver.operator->();
    } else {
      return &receiver;
    }
  }

  Listeners Living() const {
    Listeners list = _listeners ? *_listeners : Listeners{};
    std::erase_if(list, [](const Listener& listener) { return !listener; });
    return list;
  }

  void Remove(const DelegateKey& key) {
    Listeners list = Living();
    const auto found = std::find_if(list.rbegin(), list.rend(), [&](const Listener& l) { return l._key == key; });
    if (found == list.rend()) return;
    list.erase(std::next(found).base());
    _listeners = std::make_shared<const Listeners>(std::move(list));
  }

  std::shared_ptr<const Listeners> _listeners;
};

// The commonest signal is compiled once.
extern template class Signal<>;

}  // namespace zestivo
