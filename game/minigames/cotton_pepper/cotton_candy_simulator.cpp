/*
 * Grows the candy by one running amount, from which the emission rate, shape, trails and whirl
 * speed are all derived. Creation fetches the node's emitter before styling it, and frames add to
 * the amount only while `Processing` is set. At capacity a tween takes over the whirl, and its end
 * starts the final move and raises the signal.
 */
#include "game/minigames/cotton_pepper/cotton_candy_simulator.h"

#include <stdexcept>

#include "engine/animation/tween.h"

namespace zestivo::cotton_pepper {

CottonCandySimulator::CottonCandySimulator(const Settings& settings)
    : EndTransform(settings.endTransform),
      ShapeType(settings.shapeType),
      MaxCapacity(settings.maxCapacity),
      SpeedMultiplier(settings.speedMultiplier),
      _multiplierCoefficients(settings.multiplierCoefficients),
      _values(settings.values),
      _colors(settings.colors) {
  const Multipliers& k = _multiplierCoefficients;
  for (const float divisor : {MaxCapacity, k.PositionZ, k.TrailLifeTime, k.TrailWidth, k.SimulationSpeed}) {
    if (divisor == 0) throw std::invalid_argument("The candy's capacity and multipliers must not be zero");
  }
}

void CottonCandySimulator::OnCreate() {
  _cottonCandy = GetNode().Get<ParticleEmitter>();
  SetShape();
  SetColor();
}

void CottonCandySimulator::SetColor() {
  _cottonCandy->Options.color = _colors.StartColor;
  _cottonCandy->Options.trailColors = Gradient{{0, _colors.TrailColors.Min}, {1, _colors.TrailColors.Max}};
}

// The frame that reaches the capacity still grows the candy once more; later ones change nothing.
void CottonCandySimulator::OnUpdate() {
  if (_processFinished || !Processing) return;
  // Tested before the amount grows, so the tween starts from the speed the previous frame left.
  if (_time >= MaxCapacity) {
    FinishCottonCandy();
    _processFinished = true;
  }
  // Ten units a second at a `SpeedMultiplier` of 1, so a capacity of 100 takes about ten seconds
  // of holding.
  _time += Time::Delta() * 10 * SpeedMultiplier;
  IncreaseEmission();
  ScaleXY();
  ControlTrail();
  // Skipped on the finishing frame, since the ramp to zero now owns the simulation speed.
  if (!_processFinished) SimulateSpeed();
}

void CottonCandySimulator::ScaleXY() {
  const float share = _time / MaxCapacity;
  _cottonCandy->Options.shape.extents = {share, share, _values.InitialZValue + _time / ZAxisMultiplier()};
}

void CottonCandySimulator::ControlTrail() {
  TrailStyle& trail = _cottonCandy->Options.trail.value();
  trail.seconds = _values.TrailLifeTime + _time / LifeTimeMultiplier();
  trail.width = _values.TrailWidth + _time / TrailWidthMultiplier();
}

void CottonCandySimulator::SimulateSpeed() {
  // With a capacity of 100 and a coefficient of 1, an amount of 50 gives 1.2 - 0.5 = 0.7.
  _cottonCandy->Options.simulationSpeed = kStartSpeed - _time / SimulationSpeedMultiplier();
}

void CottonCandySimulator::FinishCottonCandy() {
  ParticleEmitter& candy = *_cottonCandy;
  Tween::Value(*this, candy.Options.simulationSpeed, 0.0f, kRampSeconds, [&candy](float speed) {
    candy.Options.simulationSpeed = speed;
  }).OnComplete([this] {
    Node& node = GetNode();
    Tween::Move(node, EndTransform->Position(), kMoveSeconds);
    Tween::Rotate(node, EndTransform->Euler(), kMoveSeconds);
    // Raised as the move and turn begin, so listeners run before the candy arrives.
    OnSimulationEnd.Raise();
  });
}

}  // namespace zestivo::cotton_pepper
