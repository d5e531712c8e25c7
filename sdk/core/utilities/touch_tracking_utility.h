#pragma once

#include <mutex>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace zestivo::sdk {

/// Reports when the newest finger lands or lifts, with the number of fingers on the screen.
class TouchTrackingUtility : public Component {
 public:
  /// Any thread may add and remove listeners. They run on the main thread.
  class Notice {
   public:
    void Add(const Delegate<int>& listener);
    void Remove(const Delegate<int>& listener);
    void Raise(int touchCount);

   private:
    std::recursive_mutex _mutex;
    Signal<int> _listeners;
  };

  static Notice TouchDownTracked;
  static Notice TouchUpTracked;

  /// Load hook.
  static void Initialize();

 private:
  void OnUpdate() override;
};

}  // namespace zestivo::sdk
