#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/visual.h"

namespace zestivo {

/// Hides a change of picture: the view shrinks to a keyhole and grows out of one, on unscaled time.
class KeyholeCurtain final : public Visual {
 public:
  /// Stops touches at once, and covers the screen just as the keys manager changes the picture.
  void Shut();
  /// Lets touches through at once.
  void Lift();

  void Draw(Painter& painter, const Rect& rect) const override;

 private:
  Tween Move(float from, float to, bool stopsTouches);

  float _openness = 1;
  Tween _movement;
};

/// On a canvas of its own at that order.
KeyholeCurtain& AddKeyholeCurtain(Node& parent, int order);

}  // namespace zestivo
