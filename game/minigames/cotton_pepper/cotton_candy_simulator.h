#pragma once

#include "engine/animation/particle_emitter.h"
#include "engine/core/signal.h"

namespace zestivo::cotton_pepper {

/// Grows the candy on its node's particles while the player holds: more strands, a larger ball, longer and wider trails
/// and a calmer whirl, until the amount reaches `MaxCapacity`. Then the whirl stops, the candy goes to `EndTransform`
/// and `OnSimulationEnd` is raised.
class CottonCandySimulator final : public Component {
 public:
  /// Each divides the share of the capacity that one property gains.
  struct Multipliers {
    float PositionZ = 1;
    float TrailLifeTime = 1;
    float TrailWidth = 1;
    float SimulationSpeed = 1;
  };
  /// What the properties start from.
  struct CottonParticleValues {
    float InitialZValue = 0;
    float TrailLifeTime = 0.1f;
    float TrailWidth = 0.05f;
    float SimulationSpeed = 1;  ///< Not read: the whirl starts at `kStartSpeed`.
  };
  struct CottonColors {
    struct TrailColor {
      Color Min;
      Color Max;
    };
    Color StartColor = kWhite;
    TrailColor TrailColors;
  };

  struct Settings {
    Ref<Node> endTransform;
    Multipliers multiplierCoefficients;
    CottonParticleValues values;
    CottonColors colors;
    EmitterShape::Kind shapeType = EmitterShape::Kind::Sphere;
    float maxCapacity = 100;
    float speedMultiplier = 1;
  };

  static constexpr float kStartSpeed = 1.2f;
  static constexpr float kRampSeconds = 2;
  static constexpr float kMoveSeconds = 1;

  /// Throws `std::invalid_argument` for a capacity or a multiplier of zero, which the growth divides by.
  explicit CottonCandySimulator(const Settings& settings);

  void SetShape() { _cottonCandy->Options.shape.kind = ShapeType; }
  void SetColor();
  void IncreaseEmission() { _cottonCandy->Options.rate = _time; }
  void ScaleXY();
  void ControlTrail();
  void SimulateSpeed();
  void FinishCottonCandy();

  float ZAxisMultiplier() const { return MaxCapacity * _multiplierCoefficients.PositionZ; }
  float LifeTimeMultiplier() const { return MaxCapacity * _multiplierCoefficients.TrailLifeTime; }
  float TrailWidthMultiplier() const { return MaxCapacity * _multiplierCoefficients.TrailWidth; }
  float SimulationSpeedMultiplier() const { return MaxCapacity * _multiplierCoefficients.SimulationSpeed; }

  /// The amount simulated so far.
  float Amount() const { return _time; }
  bool IsFinished() const { return _processFinished; }

  Signal<> OnSimulationEnd;

  Ref<Node> EndTransform;
  EmitterShape::Kind ShapeType;
  float MaxCapacity;
  float SpeedMultiplier;
  bool Processing = false;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Ref<ParticleEmitter> _cottonCandy;
  Multipliers _multiplierCoefficients;
  CottonParticleValues _values;
  CottonColors _colors;
  bool _processFinished = false;
  float _time = 0;
};

}  // namespace zestivo::cotton_pepper
