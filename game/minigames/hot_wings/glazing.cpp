#include "game/minigames/hot_wings/glazing.h"

#include "game/minigames/hot_wings/models.h"
#include "game/minigames/hot_wings/sauce_bowl_ground.h"

namespace zestivo::hot_wings {
namespace {

constexpr float kSecondsUnderTheStream = 2;

}  // namespace

void Glazing::OnUpdate() {
  if (!_settings.timer->IsRunning()) return;
  for (size_t i = 0; i < _coats.size(); ++i) {
    Node& wing = _settings.wings->ChickenWings[i]->GetNode();
    const Vec3 away = wing.Position() - _settings.bottle->Position();
    const float underStream = SmoothStep(1, 0.4f, std::hypot(away.x, away.z));
    _coats[i] += Time::Delta() * (0.85f / SauceBowlGround::kFillSeconds + underStream / kSecondsUnderTheStream);
    // The pool reaches a wing late, so that the stream is seen to do the work.
    ShowGlaze(wing.Child(0), SmoothStep(0.05f, 1.1f, _coats[i]));
  }
}

}  // namespace zestivo::hot_wings
