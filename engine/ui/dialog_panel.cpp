#include "engine/ui/dialog_panel.h"

#include "engine/core/screen.h"
#include "engine/ui/ui.h"

namespace zestivo {
namespace {

constexpr float kWidth = 920;
constexpr float kTallest = Screen::kMinHeight - 260;
constexpr float kMargin = 64;
constexpr float kHeaderHeight = 140;
constexpr float kRim = 6;
constexpr float kLip = 16;
constexpr Vec2 kTitleSize{760, 150};
constexpr Vec2 kButtonSize{640, 150};
constexpr float kButtonPitch = kButtonSize.y + 36;
/// A message of more lines than this is set as a page: smaller, and flush left.
constexpr int kMostShortLines = 10;

/// Dresses a widget as a rounded slab with a dark rim and a lip, and returns its face.
Node& AddSlab(Node& widget, float radius, Color face, Color lip) {
  const Sprite box = Sprite::RoundedBox(radius);
  AddImage(widget, "Rim", {.anchor = Anchor::kFill, .size = Vec2(2 * kRim)},
           {.sprite = Sprite::RoundedBox(radius + kRim), .tint = theme::kInk});
  AddImage(widget, "Lip", {.anchor = Anchor::kFill}, {.sprite = box, .tint = lip});
  const Placement raised{.anchor = Anchor::kFill, .position = {0, kLip / 2}, .size = {0, -kLip}};
  return AddImage(widget, "Face", raised, {.sprite = box, .tint = face}).GetNode();
}

/// A glossy slab with lettering on its face, which it returns.
Node& AddSign(Node& widget, float radius, Color color, Color lip, const std::string& text, float textSize) {
  Node& face = AddSlab(widget, radius, color, lip);
  AddImage(face, "Gloss", {.anchor = Anchor::kTopStrip, .position = {0, -35}, .size = {-0.72f * radius, 56}},
           {.sprite = Sprite::RoundedBox(28), .tint = kWhite.WithAlpha(0.22f)});
  const Color ink = lip.Darker(0.5f);
  AddLabel(face, "Caption", {.anchor = Anchor::kFill, .position = {0, 2}, .size = {-90, 0}}, text,
           {.size = textSize, .outlineColor = ink, .shadow = 0.05f, .shadowColor = ink});
  return face;
}

Button& AddPill(Node& panel, const std::string& caption, float y, bool main) {
  Button& button = AddButton(panel, caption, {.anchor = Anchor::kBottom, .position = {0, y}, .size = kButtonSize});
  Node& face = AddSign(button.GetNode(), (kButtonSize.y - kLip) / 2, main ? theme::kConfirm : theme::kAccent,
                       main ? theme::kConfirmLip : theme::kAccentLip, caption, 66);
  button.PressedChanged.Connect(face, [&face](bool pressed) {
    face.SetLocalPosition({0, pressed ? -kLip / 4 : kLip / 2, 0});
  });
  return button;
}

TextStyle MessageStyle(const std::string& message, const Rect& column) {
  TextStyle style{.size = 48, .color = theme::kInk, .outline = 0, .weight = 0, .wrap = true, .lineHeight = 1.3f};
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
  const float footer = kMargin + 2 * kLip + buttonCount * kButtonPitch;
  const Rect column{{0, 0}, {kWidth - 2 * kMargin, 0}};
  const TextStyle style = MessageStyle(content.message, column);
  const float textHeight =
      std::min(LayOutText(content.message, style, column).extent.y + 1, kTallest - header - footer);

  DialogPanel panel{AddWidget(parent, "Panel", {.size = {kWidth, header + textHeight + footer}, .touchable = true})};
  AddSlab(panel.node, 72, theme::kPaper, theme::kPaperLip);
  AddLabel(panel.node, "Message",
           {.anchor = Anchor::kTop, .position = {0, -header}, .size = {column.max.x, textHeight}, .pivot = {0.5f, 1}},
           content.message, style);
  if (!content.title.empty()) {
    Node& plate = AddWidget(panel.node, "Title", {.anchor = Anchor::kTop, .size = kTitleSize, .touchable = true});
    AddSign(plate, 48, theme::kTitle, theme::kTitleLip, content.title, 76);
  }
  for (int i = 0; i < buttonCount; ++i) {
    const int below = buttonCount - 1 - i;
    const float y = kMargin + below * kButtonPitch + kButtonSize.y / 2;
    panel.buttons.push_back(&AddPill(panel.node, content.buttons[i], y, below == 0));
  }
  return panel;
}

}  // namespace zestivo
