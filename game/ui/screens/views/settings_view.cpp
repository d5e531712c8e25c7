/*
 * Builds the settings popup on a canvas of its own: a row with the vibration toggle, a button to
 * close it, and the animator that shows and hides the frame. `AddSettingsPopUp` lays out the
 * widgets, and `Animate` then switches the frame off and gives it its states. All the parts that
 * change later go to one `SettingsPopUp`.
 */
#include "game/art/widgets/widgets.h"
#include "game/framework/stacking.h"
#include "game/ui/screens/settings_pop_up.h"
#include "game/ui/screens/views/views.h"

namespace zestivo {
namespace {

// The animator sits on the canvas and not on the node that it switches, which starts out inactive.
// No triggers are wired here: Enter and Exit have to be started by name.
Animator& Animate(Node& settings, const art::PopupFrame& frame) {
  Node& shown = frame.fader->GetNode();
  shown.SetActive(false);
  Animator& animator = AddUnscaledAnimator(settings);
  animator.AddState("Hidden");
  // Both clips key the node as active from time 0: Enter because it starts switched off, Exit so
  // that the shrinking can be seen.
  animator.AddState("Enter", art::SpringIn(frame).Active(shown, {{0, true}}));
  animator.AddState("Exit", art::ShrinkOut(frame).Active(shown, {{0, true}})).Then("Hidden");
  return animator;
}

}  // namespace

SettingsPopUp& AddSettingsPopUp(Node& panel) {
  Node& settings = AddCanvas(panel, "Settings", kPopupOrder - 1);
  const art::PopupFrame frame = art::AddPopupFrame(settings, {"Settings", {820, 620}, art::RibbonColor::Blue});

  Node& row =
      art::AddPlate(*frame.card, "Vibration", {.position = {0, 80}, .size = {700, 170}}, 48, art::kCream).GetNode();
  Node& badge = art::AddPlate(row, "Badge", {Anchor::kLeft, {86, 0}, Vec2(120)}, 60, art::kOrange).GetNode();
  // Both icons lie on the same spot of the badge and start active, so one of the two nodes has to
  // be switched off for the other to read clearly.
  Image& on = art::AddIcon(badge, "vibration_on", {.size = Vec2(88)});
  Image& off = art::AddIcon(badge, "vibration_off", {.size = Vec2(88)});
  art::AddBodyText(row, "Caption", {.position = {-52, 0}, .size = {290, 0}}, "Vibration", 54).Style.weight = 0.018f;
  const art::Toggle toggle = art::AddToggle(row, "VibrationToggle", {Anchor::kRight, {-134, 0}});

  Button& close =
      art::AddPillButton(*frame.card, "CloseSettingsButton", {.position = {0, -136}, .size = {440, 150}}, "Done");

  return settings.Add<SettingsPopUp>({.animator = Animate(settings, frame),
                                      .closeButton = close,
                                      .vibrationButton = toggle.button,
                                      .vibrationSlider = toggle.slider,
                                      .vibrationImage = toggle.track,
                                      .onColor = art::kGoGreen,
                                      .offColor = art::kSlate,
                                      .vibrateOn = on.GetNode(),
                                      .vibrateOff = off.GetNode()});
}

}  // namespace zestivo
