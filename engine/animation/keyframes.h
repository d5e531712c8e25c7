#pragma once

#include <initializer_list>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

namespace zestivo {

/// Like `Lerp`, but exactly `to` at 1.
template <class T>
constexpr T Mix(const T& from, const T& to, float t) {
  return t == 1 ? to : Lerp(from, to, t);
}

template <class T>
struct Keyframe {
  float time = 0;
  T value{};
  Ease ease = Ease::Linear;  ///< Of the way from the previous key to this one.
};

/// A value over time: `{{0, 0}, {0.2f, 1, Ease::OutBack}, {1, 0}}`, or one constant. It holds its first and last
/// values outside the keys; two keys at one time make a jump.
template <class T>
class Keyframes {
 public:
  Keyframes(T constant = {}) : _keys{{0, constant}} {}
  Keyframes(std::initializer_list<Keyframe<T>> keys) {
    for (const Keyframe<T>& key : keys) Add(key);
  }

  Keyframes& Add(const Keyframe<T>& key) {
    _keys.insert(FirstAfter(key.time), key);
    return *this;
  }

  T At(float time) const {
    if (_keys.empty()) return {};
    const auto next = FirstAfter(time);
    if (next == _keys.begin()) return next->value;
    const Keyframe<T>& last = next[-1];
    if (next == _keys.end()) return last.value;
    return Mix(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
  }

 private:
  auto FirstAfter(float time) const {
    auto key = _keys.begin();
    while (key != _keys.end() && key->time <= time) ++key;
    return key;
  }

  std::vector<Keyframe<T>> _keys;
};

using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

}  // namespace zestivo
