#include <csignal>

#include "app/simulated_game.h"
#include "engine/core/screen.h"
#include "engine/ui/button.h"
#include "tests/support/virtual_display.h"
#include "tests/tools/autoplay/autoplay_run.h"

namespace zestivo::autoplay {
namespace {

using testing::HasSubstr;

/// Small, because it is drawn in software while other tests run.
constexpr int kWidth = 270;
constexpr int kHeight = 480;

/// Found in a simulated game, so that the test follows the dialog's layout.
Vec2 ConsentButtonPoint() {
  SimulatedGame game({}, {});
  game.RunSeconds(2);
  const Button* button = Button::FindPressable("Continue");
  if (!button) throw std::runtime_error("The game does not ask for consent");
  return button->PressPoint().value();
}

class RealWindowTest : public testing::Test {
 protected:
  /// Clicks there again and again, since nothing outside the game tells when it is ready for a click.
  bool ClickUntil(Vec2 point, const std::function<bool()>& condition) {
    const glm::ivec2 pixel(Vec2(point.x, Screen::Height() - point.y) * (kWidth / Screen::Width()));
    const Words click = {"mousemove",
                         "--window",
                         window,
                         std::to_string(pixel.x),
                         std::to_string(pixel.y),
                         "mousedown",
                         "1",
                         "sleep",
                         "0.3",
                         "mouseup",
                         "1",
                         "sleep",
                         "0.2"};
    return Eventually([&] { return display.Xdotool(click), condition(); }, std::chrono::minutes(5));
  }

  bool HasReported(std::string_view event) const {
    return data.Read("journals/event_analytics.jsonl").find(event) != std::string::npos;
  }

  int SavedNumber(std::string_view key) const {
    const std::string text = data.Read("preferences.json");
    const Value preferences = ParseJson(text.empty() ? "{}" : text);
    const Value* number = preferences.As<Table>().Find(key);
    return number ? static_cast<int>(AsNumber(*number)) : 0;
  }

  const Vec2 consentButton = ConsentButtonPoint();
  TemporaryFolder data;
  VirtualDisplay display;
  ChildProcess game{
      {BuiltProgram("zestivo"), "--data-dir", data.Path(), "--size", fmt::format("{}x{}", kWidth, kHeight)},
      {display.Variable()}};
  const std::string window =
      std::to_string(std::stol(display.Xdotool({"search", "--sync", "--onlyvisible", "--name", "Zestivo"})));
};

TEST_F(RealWindowTest, TheMouseGetsThroughConsentAndTheFirstLevel) {
  ASSERT_TRUE(ClickUntil(consentButton, [&] { return HasReported("CONSENT_ACCEPTED"); }));
  ASSERT_TRUE(ClickUntil({540, 480}, [&] { return SavedNumber("__FISHLEVELSAVEKEY__") > 0; }));
  game.SendSignal(SIGTERM);

  EXPECT_EQ(game.Wait(), 0) << game.Errors();
  EXPECT_GE(SavedNumber("__SCORESAVEKEY__"), 120);
  // The level ends even for a player who never chops, so ask whether the knife was reached.
  EXPECT_TRUE(HasReported("SliceThePepper/TouchSurface"));
  EXPECT_THAT(data.Read("zestivo.log"), testing::Not(HasSubstr("exception")));
}

}  // namespace
}  // namespace zestivo::autoplay
