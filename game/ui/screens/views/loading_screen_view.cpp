/*
 * Builds the loading screen from back to front: background, rays, logo, mascot and progress bar.
 * The logo, the mascot and the flame on the bar move by themselves, while
 * `LoadingScreenController` receives the bar and a fader for the whole screen. The screen is
 * switched on at the very end, when its children and controller are in place.
 */
#include "game/art/widgets/widgets.h"
#include "game/framework/stacking.h"
#include "game/ui/screens/loading_screen_controller.h"
#include "game/ui/screens/views/views.h"

namespace zestivo {
namespace {

constexpr Color kBackground = Color::Hex(0x2FBFB4);
constexpr Vec3 kMascotPlace{0, -400, 0};  // Of its tail.
constexpr float kStartingFill = 0.18f;

// The entrance scales the outer node and the idle motion acts on the icon inside it, so the two do
// not write to the same transform.
void AddLogo(Node& screen) {
  Node& logo = screen.AddChild("Logo", {.position = {0, 500, 0}});
  art::AddIcon(logo, "logo", {.size = {980, 350}})
      .GetNode()
      .Add<art::IdleMotion>({.period = 2.4f, .bob = 8, .sway = 1});
  AddUnscaledAnimator(logo).AddState("Entrance", Clip(0.6f).Scale(logo, Curve{{0, 0.7f}, {0.6f, 1, Ease::OutElastic}}));
}

void AddHoppingMascot(Node& screen) {
  Node& shadow =
      art::AddIcon(screen, "glow", {.position = {-20, kMascotPlace.y}, .size = Vec2(460)}, kBackground.Darker(0.5f))
          .GetNode();
  // The pivot is at the middle of the bottom edge, so squashing and stretching leave the mascot
  // standing on its spot.
  Node& mascot = art::AddIcon(screen, "mascot", {.size = {560, 620}, .pivot = {0.5f, 0}}).GetNode();
  // The scale is the same at 0 and at 0.8, so the loop closes without a jump. The shadow stays on
  // the ground and follows the hop by size: from 552 by 101 with the mascot down to 391 by 69 at
  // the top of the hop, at 0.42. Its keys share the times of the position track and have to move
  // with them.
  AddUnscaledAnimator(mascot).AddState("Hop", Clip(0.8f)
                                                  .Position(mascot, {{0.1f, kMascotPlace},
                                                                     {0.42f, kMascotPlace + kUp * 90.0f, Ease::OutQuad},
                                                                     {0.74f, kMascotPlace, Ease::InQuad}})
                                                  .Scale(mascot, {{0, {1.1f, 0.88f, 1}},
                                                                  {0.2f, {0.95f, 1.06f, 1}, Ease::InOutSine},
                                                                  {0.45f, kOne},
                                                                  {0.72f, {0.97f, 1.03f, 1}},
                                                                  {0.8f, {1.1f, 0.88f, 1}, Ease::OutQuad}})
                                                  .Scale(shadow, {{0.1f, {1.2f, 0.22f, 1}},
                                                                  {0.42f, {0.85f, 0.15f, 1}, Ease::OutQuad},
                                                                  {0.74f, {1.2f, 0.22f, 1}, Ease::InQuad}})
                                                  .Looping());
}

}  // namespace

void AddLoadingScreen(Node& parent) {
  Node& screen = AddScreen(parent, "LoadingScreen");
  screen.Add<Canvas>({.order = kLoadingScreenOrder});
  AddImage(screen, "Background", {.anchor = Anchor::kFill, .touchable = true}, {.tint = kBackground});
  art::AddSunburst(screen, {.position = {0, -40}, .size = Vec2(2200)}, Color::Hex(0xC8FFE6, 0.75f));
  art::AddTwinkles(screen, {.position = {0, -40}, .size = {920, 760}}, 9);
  AddLogo(screen);
  AddHoppingMascot(screen);
  // The bar starts at 0.18 and not empty, which gives the flame riding on it some room from the
  // left end.
  Image& bar = art::AddProgressBar(screen, "Bar", {Anchor::kBottom, {0, 350}, {760, 80}}, kStartingFill, art::kOrange);
  art::AddBarRider(bar, "flame", 150).Add<art::IdleMotion>({.period = 0.45f, .pulse = 0.05f, .sway = 4});
  art::AddTitle(screen, "Caption", {Anchor::kBottom, {0, 250}}, "Heating up...", 56);

  screen.Add<LoadingScreenController>({bar, screen.Add<Fader>()});
  screen.SetActive(true);
}

}  // namespace zestivo
