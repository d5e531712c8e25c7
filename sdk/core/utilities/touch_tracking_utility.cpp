#include "sdk/core/utilities/touch_tracking_utility.h"

#include "engine/input/touches.h"
#include "engine/scene/scene.h"

namespace zestivo::sdk {

constinit TouchTrackingUtility::Notice TouchTrackingUtility::TouchDownTracked;
constinit TouchTrackingUtility::Notice TouchTrackingUtility::TouchUpTracked;

void TouchTrackingUtility::Notice::Add(const Delegate<int>& listener) {
  const std::lock_guard lock(_mutex);
  _listeners.Connect(listener);
}

void TouchTrackingUtility::Notice::Remove(const Delegate<int>& listener) {
  const std::lock_guard lock(_mutex);
  _listeners.Disconnect(listener);
}

void TouchTrackingUtility::Notice::Raise(int touchCount) {
  const std::lock_guard lock(_mutex);
  _listeners.Raise(touchCount);
}

// It is suspended with the game, so touches on an ad or a dialog do not count as play.
void TouchTrackingUtility::Initialize() { Scene::AddNode("~TouchTrackingInstance").Add<TouchTrackingUtility>(); }

void TouchTrackingUtility::OnUpdate() {
  if (Touches::Count() == 0) return;
  const TouchPhase newest = Touches::All().back().phase;
  if (newest == TouchPhase::Began) TouchDownTracked.Raise(Touches::Count());
  if (newest == TouchPhase::Ended) TouchUpTracked.Raise(Touches::Count());
}

}  // namespace zestivo::sdk
