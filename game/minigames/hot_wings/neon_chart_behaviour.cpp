/*
 * Lights the sticks strictly in order, one per call, and raises the signal only after the stick
 * has taken its colour.
 */
#include "game/minigames/hot_wings/neon_chart_behaviour.h"

namespace zestivo::hot_wings {
namespace {

Color ColorOfStick(int index) {
  if (index < 5) return {0, 1, 0};
  if (index < 10) return {1, 0.22f, 0};
  return {1, 0, 0};
}

}  // namespace

void NeonChartBehaviour::Light() {
  if (_index >= std::ssize(NeonSticks)) return;
  NeonSticks[_index]->Materials.at(0).color = ColorOfStick(_index);
  Lit.Raise(_index++);
}

}  // namespace zestivo::hot_wings
