#include "game/minigames/hot_paint/crate.h"

#include "game/art/model.h"
#include "game/minigames/hot_paint/crated_pepper.h"
#include "game/minigames/hot_paint/paint_job.h"

namespace zestivo::hot_paint {
namespace {

/// Short of everything, so that nobody has to hunt for the last specks.
constexpr float kShareToPaint = 0.94f;

}  // namespace

std::shared_ptr<Texture> BareTexture() {
  return std::make_shared<Texture>(Bitmap(kTextureSize, kTextureSize, kUnpainted),
                                   Sampling{.repeat = false, .mipmaps = false});
}

ChangeCounterBehaviour& AddCrate(Node& node, const Layout& layout, const PaintShop& shop) {
  const PaintJob& job = PaintJobOf(layout);
  art::AddModel(node, "Crate", art::CachedMesh(layout.crate));
  for (const PaintJob::Pepper& pepper : job.peppers) {
    Node& holder = node.AddChild("Pepper", {.position = pepper.position});
    art::AddModel(holder, "Model", pepper.mesh, {}, {.texture = shop.texture, .glow = 0.12f});
    holder.Add<CratedPepper>(
        {.probes = pepper.probes, .counter = shop.counter, .jet = shop.jet, .paint = layout.paint});
  }
  node.Add<PaintableSurface>({.map = job.map, .texture = shop.texture});

  // Every pixel starts out unlike the pattern. Those between the peppers stay so, which keeps the count from falling
  // to 0, where the watcher would miss it.
  const float target = kTextureSize * kTextureSize - kShareToPaint * static_cast<float>(job.map->SpotCount());
  return node.Add<ChangeCounterBehaviour>({.counter = shop.counter, .paintValue = target, .trend = Trend::Descending});
}

}  // namespace zestivo::hot_paint
