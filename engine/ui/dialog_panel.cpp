/*
 * Works out the height of a dialog's card from its text and buttons, then places the parts on it.
 * The header and footer are fixed by the content, and the message gets the height it needs up to
 * what is left of `kTallest`. The text is measured before any widget exists, so the column and
 * style used for measuring have to be those of the label.
 */
#include "engine/ui/dialog_panel.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/ui/slab.h"
#include "engine/ui/ui.h"

namespace zestivo {
namespace {

constexpr float kWidth = 920;
constexpr float kTallest = Screen::kMinHeight - 260;
constexpr float kMargin = 64;
constexpr float kHeaderHeight = 140;
constexpr Vec2 kTitleSize{760, 150};
constexpr Vec2 kButtonSize{640, 150};
constexpr float kButtonPitch = kButtonSize.y + 36;
/// A short dialog sits a little low, within reach of the thumb and clear of a title at the top of the screen.
constexpr float kBelowCentre = 130;
/// A message of more lines than this is set as a page: smaller, and flush left.
constexpr int kMostShortLines = 10;

TextStyle MessageStyle(const std::string& message, const Rect& column) {
  TextStyle style{.size = 48, .color = theme::kInk, .outline = 0, .weight = 0, .wrap = true, .lineHeight = 1.3f};
  // The lines are counted at the large size. The caller measures again with the style returned,
  // since the smaller text wraps differently.
  if (LayOutText(message, style, column).lineCount > kMostShortLines) {
    style.size = 40;
    style.align = Align::Left;
  }
  return style;
}

}  // namespace

DialogPanel AddDialogPanel(Node& parent, const Dialog::Settings& content) {
  const int buttonCount = static_cast<int>(content.buttons.size());
  const float header = content.title.empty() ? kMargin : kHeaderHeight;
  const float footer = kMargin + 2 * kSlabLip + buttonCount * kButtonPitch;
  // 920 less two margins of 64 leaves 792 for the text. The label below gets the same width, so
  // that it breaks into the lines that were measured.
  const Rect column{{0, 0}, {kWidth - 2 * kMargin, 0}};
  const TextStyle style = MessageStyle(content.message, column);
  const float textHeight =
      std::min(LayOutText(content.message, style, column).extent.y + 1, kTallest - header - footer);

  const float height = header + textHeight + footer;
  // Half the spare height limits the shift, so a tall card stays within `kTallest`: with 100 to
  // spare it is lowered by 50, and from 260 on by the full 130.
  const float lowered = std::min(kBelowCentre, (kTallest - height) / 2);
  // Card and title plate are touchable, so that a tap on them doesn't fall through to the dimmer
  // and dismiss the dialog.
  DialogPanel panel{
      AddWidget(parent, "Panel", {.position = {0, -lowered}, .size = {kWidth, height}, .touchable = true})};
  AddSlab(panel.node, 72, theme::kPaper, theme::kPaperLip);
  AddLabel(panel.node, "Message",
           {.anchor = Anchor::kTop, .position = {0, -header}, .size = {column.max.x, textHeight}, .pivot = {0.5f, 1}},
           content.message, style);
  if (!content.title.empty()) {
    Node& plate = AddWidget(panel.node, "Title", {.anchor = Anchor::kTop, .size = kTitleSize, .touchable = true});
    AddSign(plate, 48, theme::kTitle, theme::kTitleLip, content.title, 76);
  }
  for (int i = 0; i < buttonCount; ++i) {
    // Buttons are placed from the bottom up, with the last one lowest. Of two, the last has its
    // centre at 64 + 75 = 139 and the first at 139 + 186 = 325.
    const int below = buttonCount - 1 - i;
    const float y = kMargin + below * kButtonPitch + kButtonSize.y / 2;
    const Placement place{.anchor = Anchor::kBottom, .position = {0, y}, .size = kButtonSize};
    // Kept in the order of `content.buttons`, because `Dialog::Show` uses the position in this
    // list as the answer.
    panel.buttons.push_back(&AddPill(panel.node, content.buttons[i], place, content.buttons[i], below == 0));
  }
  return panel;
}

}  // namespace zestivo
