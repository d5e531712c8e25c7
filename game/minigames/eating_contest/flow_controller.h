#pragma once

#include "engine/animation/tween.h"
#include "engine/core/signal.h"
#include "engine/ui/image.h"

namespace zestivo::eating_contest {

/// The flow panel: the pepper that is wanted now and next, how the last pair went, the pair's timer and the progress.
class FlowController final : public Component {
 public:
  struct Settings {
    Ref<Image> currentItemImage;
    Ref<Image> previousTickImage;
    Ref<Image> previousCrossImage;
    Ref<Image> nextItemImage;
    Ref<Image> timeIndicatorImage;
    Ref<Image> progressionImage;
  };

  static constexpr float kProgressionSeconds = 0.3f;

  explicit FlowController(const Settings& settings) : _images(settings) {}

  void Set_Previous(bool succeed);
  void Set_Current(const Sprite& sprite);
  void Set_Next(const Sprite& sprite, bool isNone);
  void Set_Progression(float percent);
  /// Runs the timer down from full; when it is empty, the running game hears that the pair was missed.
  void Timer_Start(float totalTime);
  void Timer_Stop() { _timerTween.Cancel(); }
  /// Holds the timer where it is, or lets it run on.
  void Timer_Hold(bool held) { held ? _timerTween.Pause() : _timerTween.Resume(); }

  const Settings& Images() const { return _images; }
  bool IsTimerRunning() const { return _timerTween.IsActive(); }

  /// As a picture or a mark changes, for the panel's own show.
  Signal<Node&> Changed;

 private:
  Settings _images;
  Tween _timerTween;
};

}  // namespace zestivo::eating_contest
