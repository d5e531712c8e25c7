/*
 * Builds a dialog on a canvas of its own, animates it in and out, and reports its answer once. The
 * `Suspension` it holds is also its state: while that is there, the dialog is open. `Answer`
 * releases it, and `OnUpdate` then fades the dialog out and destroys its node.
 */
#include "engine/ui/dialog.h"

#include "engine/animation/ease.h"
#include "engine/core/time.h"
#include "engine/input/touches.h"
#include "engine/ui/dialog_panel.h"
#include "engine/ui/ui.h"

namespace zestivo {
namespace {

constexpr float kOpenSeconds = 0.32f;
constexpr float kCloseSeconds = 0.14f;
constexpr float kStartScale = 0.6f;

}  // namespace

Dialog& Dialog::Show(Settings settings) {
  Node& root = AddCanvas(Scene::Root(), "Dialog", Canvas::kDialogOrder);
  // The dialog suspends the game itself, and has to keep running to animate and to be answered.
  root.RunWhileSuspended();
  // Starts invisible, so that the panel doesn't flash up at full size before the first update.
  root.Add<Fader>({.opacity = 0});
  Node& dimmer = AddImage(root, "Dimmer", {.anchor = Anchor::kFill}, {.tint = theme::kInk.WithAlpha(0.7f)}).GetNode();
  const DialogPanel panel = AddDialogPanel(root, settings);

  // The settings are moved away here, so the panel has to be built from them first.
  Dialog& dialog = root.Add<Dialog>(std::move(settings));
  dialog._panel = panel.node;
  dimmer.Add<TouchSurface>().Clicked.Connect(dialog, &Dialog::DismissIfAllowed);
  for (int i = 0; i < std::ssize(panel.buttons); ++i) {
    panel.buttons[i]->Clicked.Connect(dialog, [&dialog, i] { dialog.Answer(i); });
  }
  return dialog;
}

Dialog* Dialog::Top() {
  // New dialogs are added at the end, so the search runs backwards. Answered ones that are still
  // fading out are passed over.
  for (int i = Scene::Root().ChildCount(); i-- > 0;) {
    Dialog* dialog = Scene::Root().Child(i).Find<Dialog>();
    if (dialog && dialog->IsOpen()) return dialog;
  }
  return nullptr;
}

// The order matters: the game is released and touches pass through before the callback runs, so
// the callback may show another dialog. By then `IsOpen` is false, and a second answer is ignored.
void Dialog::Answer(int button) {
  if (!IsOpen()) return;
  _suspension.reset();
  GetNode().Get<Fader>().BlocksTouches = false;
  if (_settings.onClosed) _settings.onClosed(button);
}

void Dialog::OnUpdate() {
  if (Touches::WasKeyPressed(Key::Escape) && Top() == this) DismissIfAllowed();

  _shown = MoveTowards(_shown, IsOpen() ? 1 : 0, Time::UnscaledDelta() / (IsOpen() ? kOpenSeconds : kCloseSeconds));
  // Coming in, it is opaque at 0.4 of the way, after about 0.13 of the 0.32 seconds, while the
  // panel goes on growing.
  GetNode().Get<Fader>().Opacity = SmoothStep(0, IsOpen() ? 0.4f : 1, _shown);
  _panel->SetLocalScale(Lerp(kStartScale, 1.0f, Eased(IsOpen() ? Ease::OutBack : Ease::OutQuad, _shown)));
  if (!IsOpen() && _shown == 0) GetNode().Destroy();
}

// A dialog that is still coming in stays: the tap was meant for the game.
void Dialog::DismissIfAllowed() {
  if (_settings.dismissible && _shown == 1) Dismiss();
}

}  // namespace zestivo
