/*
 * Tests the candy simulator alone, on a bare node with an emitter and a second node as its
 * destination. The tests switch Processing by hand, step frames and read the results back from the
 * emitter's options. Expected values are worked out from Amount(), which drives the emission rate,
 * shape, trail and simulation speed.
 */
#include "game/minigames/cotton_pepper/cotton_candy_simulator.h"
#include "tests/support/engine_test.h"

namespace zestivo::cotton_pepper {
namespace {

using Multipliers = CottonCandySimulator::Multipliers;

// The absolute value is needed because q and -q are the same rotation, with a dot product of -1.
bool SameRotation(Quat a, Quat b) { return std::abs(glm::dot(a, b)) > 1 - 1e-6f; }

class CottonCandySimulatorTest : public EngineTest {
 protected:
  CottonCandySimulator& Make(const CottonCandySimulator::Settings& settings) {
    node.Add<ParticleEmitter>({.trail = TrailStyle{}, .localSpace = true});
    auto& simulator = node.Add<CottonCandySimulator>(settings);
    // Recording the position at each signal lets a test check both how often the end is reported
    // and where the candy was at that moment.
    simulator.OnSimulationEnd.Connect([this] { ends.push_back(node.Position()); });
    return simulator;
  }

  Node& node = Scene::AddNode("Candy");
  // Moved and turned away from the candy's start, so that arriving in both position and rotation
  // can be told from not moving.
  Node& end = Scene::AddNode("End", {.position = {3, 2, 1}, .euler = {0, 40, 0}});
  ParticleEmitter::Settings& Options() const { return node.Get<ParticleEmitter>().Options; }
  std::vector<Vec3> ends;
};

TEST_F(CottonCandySimulatorTest, TheFrameThatFillsItGrowsItOnceMoreAndThenItStops) {
  // With a capacity of 10, the multipliers make the divisors 20 for depth, 40 for trail time, 50
  // for trail width and 20 for the slowing of the simulation.
  auto& candy =
      Make({.endTransform = end,
            .multiplierCoefficients = {.PositionZ = 2, .TrailLifeTime = 4, .TrailWidth = 5, .SimulationSpeed = 2},
            .values = {.InitialZValue = 0.25f, .TrailLifeTime = 0.1f, .TrailWidth = 0.05f},
            .maxCapacity = 10,
            .speedMultiplier = 1});
  RunSeconds(1);
  EXPECT_EQ(candy.Amount(), 0);

  candy.Processing = true;
  // At 60 frames a second each frame adds 1/6, so the loop stops at 10 or less than 0.17 above it.
  while (candy.Amount() < 10) {
    RunFrames();
    ASSERT_EQ(Options().rate, candy.Amount());
  }
  const float full = candy.Amount();
  EXPECT_NEAR(full, 10, 0.2f);
  EXPECT_NEAR(Options().simulationSpeed, 1.2f - full / 20, 1e-5f);

  // Reaching capacity does not stop the growth in the same frame. One more step brings the amount
  // to about 10.17, which gives a depth of about 0.25 + 0.51 = 0.76.
  RunFrames();
  const float last = candy.Amount();
  EXPECT_NEAR(last, full + 10.0f / 60, 1e-4f);
  EXPECT_TRUE(candy.IsFinished());
  EXPECT_EQ(Options().rate, last);
  EXPECT_THAT(Options().shape.extents, IsNear(Vec3(last / 10, last / 10, 0.25f + last / 20), 1e-5f));
  EXPECT_NEAR(Options().trail->seconds, 0.1f + last / 40, 1e-5f);
  EXPECT_NEAR(Options().trail->width, 0.05f + last / 50, 1e-5f);

  // Processing is still true here, so it is the finished state that holds the amount, while the
  // simulation speed is still winding down.
  RunSeconds(1);
  EXPECT_EQ(candy.Amount(), last);
  EXPECT_EQ(Options().rate, last);
  EXPECT_GT(Options().simulationSpeed, 0);
  EXPECT_TRUE(ends.empty());

  RunSeconds(1.05);
  EXPECT_EQ(Options().simulationSpeed, 0);
  ASSERT_EQ(ends.size(), 1u);
  // The signal comes as the move begins: the candy is still near the origin, though its
  // destination is about 3.7 away.
  EXPECT_LT(glm::distance(ends[0], kZero), 0.5f);
  RunSeconds(1);
  EXPECT_THAT(node.Position(), IsNear(end.Position(), 1e-4f));
  EXPECT_TRUE(SameRotation(node.Rotation(), end.Rotation()));
}

TEST_F(CottonCandySimulatorTest, ItTakesTheStartColourAndTheShapeAndRefusesADivisorOfZero) {
  const CottonCandySimulator::Settings good{
      .endTransform = end,
      .colors = {.StartColor = Color{1, 0, 0}, .TrailColors = {.Min = Color{0, 1, 0}, .Max = Color{0, 0, 1}}},
      .shapeType = EmitterShape::Kind::Box};
  Make(good);
  EXPECT_EQ(Options().color.At(0.5f), (Color{1, 0, 0}));
  EXPECT_EQ(Options().shape.kind, EmitterShape::Kind::Box);
  EXPECT_EQ(Options().trailColors->At(0), (Color{0, 1, 0}));
  EXPECT_EQ(Options().trailColors->At(1), (Color{0, 0, 1}));

  // Each entry sets one multiplier to zero and leaves the others at their defaults, so each
  // refusal can be traced to a single divisor.
  for (const auto& broken : {Multipliers{.PositionZ = 0}, Multipliers{.TrailLifeTime = 0}, Multipliers{.TrailWidth = 0},
                             Multipliers{.SimulationSpeed = 0}}) {
    auto settings = good;
    settings.multiplierCoefficients = broken;
    // Built without a node, which shows that the constructor itself refuses the settings.
    EXPECT_THROW(CottonCandySimulator{settings}, std::invalid_argument);
  }
  auto empty = good;
  empty.maxCapacity = 0;
  EXPECT_THROW(CottonCandySimulator{empty}, std::invalid_argument);
}

}  // namespace
}  // namespace zestivo::cotton_pepper
