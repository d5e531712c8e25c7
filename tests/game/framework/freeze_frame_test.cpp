/*
 * Draws into an offscreen window to check the still picture that stands in for a game once it is
 * disposed of. The tests boot a one-game order, wait until the loading screen is gone, dispose of
 * the game and then compare pixels or watch the texture that holds the picture.
 */
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "game/framework/levels/level_manager.h"
#include "game/minigames/template_game/template.h"
#include "game/ui/screens/loading_screen_controller.h"
#include "tests/support/game/framework_test.h"

namespace zestivo {
namespace {

/// The mean difference of the channels, from 0 to 255.
double Difference(const Bitmap& a, const Bitmap& b) {
  // Walks the pixels of a, so b must be at least as large. If one channel of each pixel is off by
  // 3, the result is 1.
  double sum = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    const Rgba8 p = a.pixels[i], q = b.pixels[i];
    sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
  }
  return sum / (3 * a.pixels.size());
}

using FreezeFrameTest = FrameworkTest;

TEST_F(FreezeFrameTest, LooksLikeTheLastFrameOfTheGameOnATallScreen) {
  Window window({.size = glm::ivec2(180, 420), .offscreen = true});
  Renderer renderer(window);
  const auto picture = [&] {
    renderer.DrawFrame();
    return renderer.ReadPixels();
  };
  content.miniGames = {template_game::Template()};
  SetOrder("Aa");
  Boot();
  RunUntil([] { return !Scene::Root().FindInTree<LoadingScreenController>(); });
  // The interface would lie over the game, so it is hidden before the picture is taken.
  GameManager::UIManager().GetNode().SetActive(false);
  const Bitmap live = picture();

  GameManager::MiniGameSystemManager().DisposeMiniGame(false, true);
  RunFrames();
  // With the game gone, what is drawn next has to come from the kept picture.
  ASSERT_FALSE(MiniGameSystemManager::CurrentMiniGameManager);
  EXPECT_LT(Difference(live, picture()), 1);
}

// After a finished level the picture is the last frame drawn, kept as it was laid down rather than drawn again.
TEST_F(FreezeFrameTest, AfterAFinishedLevelShowsTheLastFrameDrawnWithTheGame) {
  Window window({.size = glm::ivec2(180, 420), .offscreen = true});
  Renderer renderer(window);
  content.miniGames = {template_game::Template()};
  SetOrder("Aa");
  Boot();
  RunUntil([] { return !Scene::Root().FindInTree<LoadingScreenController>(); });
  GameManager::UIManager().GetNode().SetActive(false);

  GameManager::MiniGameSystemManager().DisposeMiniGame(true, true);
  Bitmap lastWithTheGame;
  // The game lives on for a while after the call. A picture is taken before each step, so the loop
  // ends holding the last one that still had the game in it.
  while (MiniGameSystemManager::CurrentMiniGameManager) {
    renderer.DrawFrame();
    lastWithTheGame = renderer.ReadPixels();
    RunFrames();
  }
  renderer.DrawFrame();
  EXPECT_LT(Difference(lastWithTheGame, renderer.ReadPixels()), 1);
}

TEST_F(FreezeFrameTest, LetsItsPictureGoOnceTheNextLevelStarts) {
  content.miniGames = {template_game::Template()};
  SetOrder("Aa");
  Boot();
  RunUntil([] { return !Scene::Root().FindInTree<LoadingScreenController>(); });
  GameManager::MiniGameSystemManager().DisposeMiniGame(false, true);
  const Image& background = Scene::Root().FindDescendant("BackgroundImage")->Get<Image>();
  // A weak pointer, as a shared one would itself keep the texture alive.
  const std::weak_ptr<const Texture> picture = background.Picture.GetTexture();
  ASSERT_FALSE(picture.expired());

  // No frame runs after the signal: the picture has to be let go while it is raised.
  LevelManager::LevelSessionStarted.Raise();
  EXPECT_TRUE(picture.expired());
}

}  // namespace
}  // namespace zestivo
