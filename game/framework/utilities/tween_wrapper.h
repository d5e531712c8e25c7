#pragma once

#include "engine/animation/tween.h"

namespace zestivo {

/// Holds the last tween that was started for some purpose, so that a newer request can cancel it.
class TweenWrapper {
 public:
  TweenWrapper() = default;
  TweenWrapper(Tween tween) : _tween(tween) {}

  /// True until `Cancel`, even when the tween has finished.
  bool HasActiveTween() const { return _tween.has_value(); }
  void Cancel(bool callOnComplete = false) {
    if (_tween) std::exchange(_tween, std::nullopt)->Cancel(callOnComplete);
  }
  void Pause() const {
    if (_tween) _tween->Pause();
  }
  void Resume() const {
    if (_tween) _tween->Resume();
  }
  void SetTimer(float time) const {
    if (_tween) _tween->SetDuration(time);
  }

 private:
  std::optional<Tween> _tween;
};

namespace TweenExtension {

inline TweenWrapper GetWrapped(Tween tween) { return tween; }
/// Runs after the completions that the tween already has.
inline Tween AddOnComplete(Tween tween, Tween::Callback action) { return tween.OnComplete(std::move(action)); }

}  // namespace TweenExtension

}  // namespace zestivo
