/*
 * Builds a sign with a column of sticks and ties its look to NeonChartBehaviour. The sticks are
 * handed over from the bottom up, so the index that Lit reports picks the matching one; the
 * handler lights it, squashes it and the chili, and switches the flame.
 */
#include "game/minigames/hot_wings/heat_chart.h"

#include "game/art/effects/motions.h"
#include "game/art/effects/streams.h"
#include "game/art/food/peppers.h"
#include "game/art/model.h"
#include "game/art/shapes/solids.h"

namespace zestivo::hot_wings {
namespace {

using namespace art;

constexpr float kFirstStick = 0.55f;
constexpr float kSpacing = 0.205f;
constexpr float kTop = kFirstStick + kSticks * kSpacing + 0.08f;
constexpr Color kUnlit = Color::Hex(0x6A6296);

Shape Board() {
  // A larger margin grows the outline on every side, so one function gives both the dark face and
  // the yellow border that stands out 0.1 round it.
  const auto outline = [](float margin) {
    const float bottom = 0.33f - margin;
    return RoundCorners({{-0.36f - margin, bottom},
                         {0.36f + margin, bottom},
                         {0.6f + margin, kTop + margin},
                         {-0.6f - margin, kTop + margin}},
                        0.22f + margin, 4);
  };
  return Extrusion(outline(0), 0.2f).Painted(kOutline.Lighter(0.06f), kMatte) +
         Extrusion(outline(0.1f), 0.24f, 0.08f).Painted(kYellow).Moved({0, 0, 0.06f}) +
         Box({1.1f, 0.5f, 0.7f}, 0.14f, 2).Painted(kWood, kSatin).Moved({0, 0.02f, 0.1f});
}

// Stretches one shared tube along x: 0.55 at the bottom, 0.775 at stick 7 and 1 at the top. The
// float divisor avoids whole-number division.
MeshRenderer& AddStick(Node& chart, int index) {
  const MeshPtr tube = CachedMesh([] { return Capsule({-0.4f, 0, 0}, {0.4f, 0, 0}, 0.078f, 8); });
  return AddTrim(chart, "Stick", tube,
                 {.position = {0, kFirstStick + index * kSpacing, -0.12f},
                  .scale = {Lerp(0.55f, 1.0f, index / (kSticks - 1.0f)), 1, 1}},
                 {.color = kUnlit})
      .Get<MeshRenderer>();
}

}  // namespace

NeonChartBehaviour& AddHeatChart(Node& set, const NodeSettings& placement) {
  Node& node = AddModel(set, "HeatChart", CachedMesh(Board), placement);
  std::vector<Ref<MeshRenderer>> sticks;
  for (int i = 0; i < kSticks; ++i) sticks.emplace_back(AddStick(node, i));
  auto& chart = node.Add<NeonChartBehaviour>(sticks);

  Node& chili =
      AddPepper(node, {}, {.position = {0, kTop + 0.25f, -0.15f}, .euler = {-15, 90, 90}, .scale = Vec3(0.72f)});
  ParticleEmitter& flame =
      AddFlame(node, {.position = {0, kTop + 0.2f, 0.25f}, .euler = kPointingUp, .reach = 0.4f, .on = false});
  chart.Lit.Connect(node, [&](int index) {
    MeshRenderer& stick = *chart.NeonSticks[index];
    stick.Materials[0].glow = 1;
    Squash(stick.GetNode(), -0.7f);
    Squash(chili, 0.1f + 0.015f * index);
    // True only for index 14, so the flame stays off until the top stick is lit.
    flame.SetEmitting(index == kSticks - 1);
  });
  return chart;
}

}  // namespace zestivo::hot_wings
