#include "app/game_table.h"
#include "engine/render/mesh_renderer.h"
#include "game/framework/hosting/mini_game_system_manager.h"
#include "tests/support/game/framework_test.h"

namespace zestivo {
namespace {

/// What a built game shows, part by part: the size of each mesh and the pixels of each texture.
struct Looks {
  std::vector<std::string> parts;
  /// With the part that shows it.
  std::vector<std::pair<std::weak_ptr<const Object>, std::string>> art;
};

uint64_t HashOf(const Bitmap& bitmap) {
  uint64_t hash = 0xCBF29CE484222325;
  for (const Rgba8& pixel : bitmap.pixels) {
    for (const std::byte byte : std::as_bytes(std::span(&pixel, 1))) hash = (hash ^ uint64_t(byte)) * 0x100000001B3;
  }
  return hash;
}

std::string Describe(const TexturePtr& texture) {
  if (!texture) return "none";
  if (texture->IsPaintedOnDemand()) return fmt::format("painted {:x}", HashOf(texture->Paint()));
  return fmt::format("{}x{} {:x}", texture->Width(), texture->Height(), HashOf(texture->Pixels()));
}

Looks LookAt(const Node& tree) {
  Looks looks;
  for (const MeshRenderer* renderer : tree.FindAllInTree<MeshRenderer>()) {
    if (!renderer->GetMesh()) continue;
    std::string part =
        fmt::format("{}: {} vertices", renderer->GetNode().Name(), renderer->GetMesh()->Data().vertices.size());
    for (const Material& material : renderer->Materials) part += ", " + Describe(material.texture);
    looks.parts.push_back(part);
    looks.art.emplace_back(renderer->GetMesh(), part);
    for (const Material& material : renderer->Materials) {
      if (material.texture) looks.art.emplace_back(material.texture, part);
    }
  }
  return looks;
}

/// Warms the game up and builds it, as its first level does, in its owner's name.
Looks BuildAndLook(const MiniGameTemplate& game) {
  const art::OwnerScope scope(MiniGameSystemManager::OwnerOf(game.type));
  if (game.warmUp) game.warmUp();
  Node& stage = Scene::Backstage().AddChild("Stage");
  game.Instantiate(stage);
  const Looks looks = LookAt(stage);
  stage.Destroy();
  return looks;
}

using ArtReleaseTest = FrameworkTest;

// The games are built beside a level of a test game, as the warm-ups build them beside the level being played.
TEST_F(ArtReleaseTest, AGamesArtGoesWithItsOwnerAndComesBackTheSame) {
  Boot();
  // Art that the rest of the scene shows as well belongs to the process too.
  std::set<const Object*> shared;
  for (const auto& [art, part] : LookAt(Scene::Root()).art) shared.insert(art.lock().get());
  for (const MiniGameTemplate& game : MiniGames()) {
    SCOPED_TRACE(game.name);
    const art::Owner owner = MiniGameSystemManager::OwnerOf(game.type);
    const Looks before = BuildAndLook(game);
    RunFrames();
    ASSERT_GT(art::CountHeldBy(owner), 0);

    EXPECT_GT(art::Release(owner), 0);
    EXPECT_EQ(art::CountHeldBy(owner), 0);
    for (const auto& [art, part] : before.art) EXPECT_TRUE(art.expired() || shared.contains(art.lock().get())) << part;

    const Looks after = BuildAndLook(game);
    RunFrames();
    EXPECT_EQ(after.parts, before.parts);
    art::Release(owner);
  }
}

}  // namespace
}  // namespace zestivo
