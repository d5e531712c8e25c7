#include "game/minigames/hot_paint/paint_job.h"

#include "game/art/textures.h"

namespace zestivo::hot_paint {
namespace {

/// Wider than the crate, so that the texture's corner is never painted.
constexpr float kTextureSpan = kCrateSize.x + 0.3f;
constexpr float kProbeSpacing = 0.16f;

bool IsStem(const Vertex& vertex) { return vertex.color.g > vertex.color.r + 30; }

/// Upright around the origin.
art::Shape BarePepper(const Layout& layout) {
  const art::Shape pepper = art::Pepper({layout.kind, kWhite, art::Detail::Hero});
  const bool lies = layout.kind != art::PepperKind::Bell;
  return pepper.Turned({lies ? -90 : 0, lies ? 0 : 18, 0}).Scaled(layout.pepperScale).Turned({-layout.nod, 0, 0});
}

/// Stems show the texture's corner, and so stay green.
void MapFromTheFront(MeshData& pepper, Vec2 place) {
  for (Vertex& vertex : pepper.vertices) {
    vertex.uv = IsStem(vertex) ? Vec2(0) : (Vec2(vertex.position) + place) / kTextureSpan + 0.5f;
  }
}

std::vector<Vec2> ProbesOf(const MeshData& pepper) {
  std::vector<Vec2> probes;
  for (const Vertex& vertex : pepper.vertices) {
    const auto isNear = [&](Vec2 probe) { return glm::distance(probe, vertex.uv) * kTextureSpan < kProbeSpacing; };
    if (!IsStem(vertex) && vertex.normal.z < -0.4f && std::ranges::none_of(probes, isNear)) probes.push_back(vertex.uv);
  }
  return probes;
}

/// Each pixel takes its colour from the pattern of the nearest pepper.
TexturePtr PatternOf(const Layout& layout, Vec2 pepperSize) {
  const auto colorAt = [&](Vec2 uv) {
    const Vec2 point = (uv - 0.5f) * kTextureSpan;
    const Berth& berth = *std::ranges::min_element(layout.berths, {}, [&](const Berth& candidate) {
      const Vec2 away = (point - candidate.place) / pepperSize;
      return glm::dot(away, away);
    });
    return layout.pattern(Vec2(AngleAxis(-berth.lean, kForward) * Vec3(point - berth.place, 0)));
  };
  return std::make_shared<const Texture>(art::PaintPicture(kTextureSize, colorAt));
}

PaintJob Prepare(const Layout& layout) {
  const art::Shape bare = BarePepper(layout);
  const Bounds bounds = bare.Data().ComputeBounds();
  PaintJob job{.pattern = PatternOf(layout, Vec2(bounds.Size()))};

  art::Shape all;
  for (const Berth& berth : layout.berths) {
    MeshData pepper = bare.Turned({0, 0, berth.lean}).Data();
    MapFromTheFront(pepper, berth.place);
    // Half of what shows of it lies in front of the plane where the paint lands.
    const Vec3 position(berth.place, -bounds.min.z / 2);
    job.peppers.push_back({position, MakeMesh(pepper), ProbesOf(pepper)});
    all += art::Shape(pepper).Moved(position);
  }
  job.map = std::make_shared<const PaintMap>(all.Data(), kTextureSize);
  return job;
}

}  // namespace

const PaintJob& PaintJobOf(const Layout& layout) {
  return art::Cached([&] { return Prepare(layout); }, &layout);
}

}  // namespace zestivo::hot_paint
