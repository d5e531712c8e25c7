/*
 * Builds the node tree of the shipped popup: a canvas over the whole screen, a dimming blocker,
 * and a window with content, button row and title plate. `BuildPopup` hands references to these
 * parts to the `InGamePopup` it adds last, and passes `BuildButton` on as the template from which
 * the popup makes its buttons. The builders share the layout constants, so a change to the button
 * height moves the content area too.
 */
#include "engine/core/screen.h"
#include "engine/ui/fader.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/slab.h"
#include "tools/console/popups/in_game_popups.h"

namespace zestivo::console {
namespace {

/// Above the console and its overlays; below the engine's own dialogs.
constexpr int kPopupOrder = 32767;
constexpr float kWidth = 980;
constexpr float kTallest = Screen::kMinHeight - 260;
constexpr float kMargin = 48;
constexpr float kHeader = 120;
constexpr Vec2 kTitleSize{820, 140};
constexpr float kButtonHeight = 130;
// 48 + 130 + 40 = 218 units kept free below the content.
constexpr float kFooter = kMargin + kButtonHeight + 40;

// `FitWindow` measures the text in this style and keeps at least one line, 40 * 1.25 = 50 units.
constexpr TextStyle kContentStyle{.size = 40,
                                  .color = theme::kInk,
                                  .outline = 0,
                                  .weight = 0.01f,
                                  .align = Align::Left,
                                  .verticalAlign = VerticalAlign::Top,
                                  .shrinkToFit = false,
                                  .lineHeight = 1.25f};

/// An orange pill that sinks while it is pressed, sharing the row with its siblings.
Button& BuildButton(Node& root) {
  MakeWidget(root, {.size = {0, kButtonHeight}});
  root.Add<LayoutFill>();
  Button& button = root.Add<Button>();
  Node& face = AddSign(root, (kButtonHeight - kSlabLip) / 2, theme::kAccent, theme::kAccentLip, "", 60);
  // The face rests half a lip above the centre and drops to a quarter below it, three quarters of
  // a lip in all.
  button.PressedChanged.Connect(face, [&face](bool pressed) {
    face.SetLocalPosition({0, pressed ? -kSlabLip / 4 : kSlabLip / 2, 0});
  });
  return button;
}

InGamePopup& BuildPopup(Node& root) {
  MakeWidget(root, {.anchor = Anchor::kFill});
  Canvas& canvas = root.Add<Canvas>({.order = kPopupOrder});
  // Starts invisible; the popup's `OnUpdate` finds this fader and raises it.
  root.Add<Fader>({.opacity = 0});
  Image& blocker =
      AddImage(root, "Blocker", {.anchor = Anchor::kFill, .touchable = true}, {.tint = theme::kInk.WithAlpha(0.7f)});

  Node& window = AddWidget(root, "Window", {.size = {kWidth, kTallest}, .touchable = true});
  Image& background = AddSlab(window, 72, theme::kPaper, theme::kPaperLip).Get<Image>();
  // The area is 120 + 218 = 338 units shorter than the window and sits 49 above its middle, which
  // leaves 120 free at the top and 218 at the bottom. It follows the window's height, so taking
  // the spare room off the window takes it off the text area.
  Label& content = AddLabel(window, "Content",
                            {.anchor = Anchor::kFill,
                             .position = {0, (kFooter - kHeader) / 2},
                             .size = {-2 * kMargin, -kHeader - kFooter},
                             .clips = true},
                            "", kContentStyle);
  Node& buttons = AddLinearLayout(window, "Buttons",
                                  {.anchor = Anchor::kBottomStrip,
                                   .position = {0, kMargin + kSlabLip + kButtonHeight / 2},
                                   .size = {-2 * kMargin, kButtonHeight}},
                                  {.axis = Axis::Horizontal, .spacing = 24, .fit = false})
                      .GetNode();
  Node& plate = AddWidget(window, "Title", {.anchor = Anchor::kTop, .size = kTitleSize, .touchable = true});
  Label& title = *AddSign(plate, 48, theme::kTitle, theme::kTitleLip, "", 64).FindInTree<Label>();

  return root.Add<InGamePopup>(InGamePopup::Settings{
      ._canvas = canvas,
      ._bgBlocker = blocker,
      ._popupWindowRT = window.Get<Widget>(),
      ._popupWindowBG = background,
      ._titleText = title,
      ._contentText = content,
      ._buttonsField = buttons.Get<Widget>(),
      ._exampleButtonObject = {"Button", &BuildButton},
  });
}

}  // namespace

const Template<InGamePopup>& InGamePopupTemplate() {
  static const Template<InGamePopup> popup{"InGamePopup", &BuildPopup};
  return popup;
}

}  // namespace zestivo::console
