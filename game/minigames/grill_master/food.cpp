/*
 * Merges a platter's peppers into one shape, splits it by vertex colour into skin and stems, and
 * maps the skin onto a single texture as seen from the camera. The results are cached, while each
 * caller gets a raw texture of its own to paint.
 */
#include "game/minigames/grill_master/food.h"

#include <map>

#include "game/art/cache.h"

namespace zestivo::grill_master {
namespace {

/// Wider than the food, so that the texture's border is never painted.
constexpr float kTextureMargin = 0.3f;

// Works because Prepare paints the peppers white: white has equal red and green and fails the
// test, while a green stem passes.
bool IsStem(const Vertex& vertex) { return vertex.color.g > vertex.color.r + 30; }

/// The triangles for which `keep` holds, with only the vertices that they use.
MeshData Part(const MeshData& mesh, bool (*keep)(const Vertex&)) {
  MeshData part;
  std::map<uint32_t, uint32_t> renumbered;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    // The first corner decides for the whole triangle, so with opposite tests each triangle lands
    // in exactly one part.
    if (!keep(mesh.vertices[mesh.indices[i]])) continue;
    for (size_t corner = i; corner < i + 3; ++corner) {
      // Old indices 7, 9, 7 become 0, 1, 0: a vertex is copied only when first met.
      const auto [found, added] = renumbered.try_emplace(mesh.indices[corner], part.vertices.size());
      if (added) part.vertices.push_back(mesh.vertices[mesh.indices[corner]]);
      part.indices.push_back(found->second);
    }
  }
  return part;
}

/// Across and up as the camera sees it.
struct View {
  Vec3 right;
  Vec3 up;
};

// `toEye` must not be vertical, or the cross product with `kUp` has no direction.
View ViewFrom(Vec3 toEye) {
  const Vec3 forward = Normalized(-toEye);
  const Vec3 right = Normalized(glm::cross(kUp, forward));
  return {right, glm::cross(forward, right)};
}

Food Prepare(const Platter& platter, Vec3 toEye) {
  art::Shape all;
  for (const Berth& berth : platter.berths) {
    all += art::Pepper({platter.kind, kWhite, art::Detail::Hero})
               .Placed(berth.place, {0, berth.yaw, berth.roll}, platter.scale);
  }
  MeshData skin = Part(all.Data(), [](const Vertex& vertex) { return !IsStem(vertex); });
  const MeshData stems = Part(all.Data(), IsStem);

  const View view = ViewFrom(toEye);
  const auto across = [&](Vec3 position) { return Vec2(glm::dot(position, view.right), glm::dot(position, view.up)); };
  Vec2 low(kInfinity), high(-kInfinity);
  for (const Vertex& vertex : skin.vertices) {
    low = glm::min(low, across(vertex.position));
    high = glm::max(high, across(vertex.position));
  }
  const Vec2 middle = (low + high) / 2.0f;
  // One span for both axes keeps the picture undistorted. A skin 4 wide and 2 high gives 4.6, so u
  // runs from about 0.065 to 0.935.
  const float span = std::max(high.x - low.x, high.y - low.y) + 2 * kTextureMargin;
  for (Vertex& vertex : skin.vertices) vertex.uv = (across(vertex.position) - middle) / span + 0.5f;

  return {
      .skin = MakeMesh(skin), .stems = MakeMesh(stems), .map = std::make_shared<const PaintMap>(skin, kTextureSize)};
}

}  // namespace

// The platter's address is part of the key, not its contents, so a platter must stay in place and
// unchanged.
const Food& FoodOf(const Platter& platter, Vec3 toEye) {
  return art::Cached([&] { return Prepare(platter, toEye); }, &platter, toEye);
}

std::shared_ptr<Texture> RawTexture() {
  return std::make_shared<Texture>(Bitmap(kTextureSize, kTextureSize, kWhite),
                                   Sampling{.repeat = false, .mipmaps = false});
}

}  // namespace zestivo::grill_master
