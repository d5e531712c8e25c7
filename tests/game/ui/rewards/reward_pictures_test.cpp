/*
 * Draws the reward views into an offscreen window and measures how much of the picture each one
 * changes. A plain picture of the level is taken first and serves as the yardstick for all later
 * ones, so it must come before any view is added. The limits are wide shares, not exact images, so
 * small differences in drawing do not matter.
 */
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "game/ui/rewards/item_popups/rewarded_popup_base.h"
#include "game/ui/rewards/tools/tool_set_handler.h"
#include "game/ui/rewards/tools/views/tool_set_view.h"
#include "tests/game/ui/rewards/rewards_test.h"

namespace zestivo {
namespace {

/// The share of pixels that differ clearly between two pictures of the same size.
double ChangedShare(const Bitmap& a, const Bitmap& b) {
  int changed = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    const Rgba8 p = a.pixels[i], q = b.pixels[i];
    // The three channel differences are added before the comparison, which then counts as 0 or 1.
    // A pixel off by 20 in each channel gives 60 and does not count; 61 does.
    changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60;
  }
  return static_cast<double>(changed) / a.pixels.size();
}

using RewardPicturesTest = RewardsTest;

TEST_F(RewardPicturesTest, EachViewIsDrawnOverTheLevelWithTheRenderedItem) {
  Window window({.size = glm::ivec2(180, 320), .offscreen = true});
  Renderer renderer(window);
  const auto picture = [&] {
    renderer.DrawFrame();
    return renderer.ReadPixels();
  };
  remote.Set("GamesHavingToolset", "\"J\"");
  SetOrder("Fa Ja");
  Boot();
  FinishLevel();
  RunSeconds(1);
  const Bitmap level = picture();

  ToolSetLook look;
  for (int i = 0; i < ToolSetHandler::kCount; ++i) look.items[i].icon = Sprite::RoundedBox(20);
  AddToolSet(Game().GetNode(), std::move(look)).Initialize(Game());
  RunSeconds(0.5);
  const double tray = ChangedShare(level, picture());
  // The tray must be visible but leave most of the level in view, hence a limit on both sides.
  EXPECT_GT(tray, 0.08);
  EXPECT_LT(tray, 0.4);

  for (const char* screen : {"ItemPopPopup", "GiftBoxPopup"}) {
    RewardedPopupBase& popup = Named(screen).Get<RewardedPopupBase>();
    popup.ShowPopup(Game().GameType());
    RunSeconds(1);
    EXPECT_GT(ChangedShare(level, picture()), 0.5) << screen;
    // Closed before the next view is shown, so that one view's pixels are not credited to another.
    TapButton("NoThanksButton");
    RunSeconds(1);
  }
  GameManager::UIManager().ChangeToPopup(PopupTypes::LevelCompletePopup, false);
  RunSeconds(1);
  EXPECT_GT(ChangedShare(level, picture()), 0.5);
}

}  // namespace
}  // namespace zestivo
