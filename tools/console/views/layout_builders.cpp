#include "engine/ui/field_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text_layout.h"
#include "tools/console/views/commands_panel.h"
#include "tools/console/views/on_enable_callback.h"

namespace zestivo::console {
namespace {

using Panel = InGameConsoleCommandsPanel;

constexpr float kFontSize = 48;
constexpr float kPadding = 15;
constexpr float kCornerRadius = 16;
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr const char* kSpaceName = "~commandPanelSpace";

/// Plain lettering: no outline, a hint of weight so that it stays crisp on the dark panel.
TextStyle PlainStyle(Color color, Align alignment, bool bestFit) {
  return {.size = kFontSize, .color = color, .outline = 0, .weight = 0.01f, .align = alignment, .shrinkToFit = bestFit};
}

void AddBackground(Node& node, std::optional<Color> color, float radius = 0) {
  if (!color || color->a <= 0) return;
  node.Add<Image>({.sprite = radius > 0 ? Sprite::RoundedBox(radius) : Sprite(), .tint = *color});
}

/// Sinks a little while pressed, as every button of the game does.
void AnswerPresses(Button& button) {
  Node& node = button.GetNode();
  button.PressedChanged.Connect(node, [&node](bool pressed) { node.SetLocalScale(pressed ? 0.95f : 1.0f); });
}

/// The room that a text takes on one line, with the builders' padding on every side.
Vec2 PaddedTextSize(std::string_view text, const TextStyle& style) {
  return LayOutText(text, style, Rect{{0, 0}, {0, 0}}).extent + Vec2(2 * kPadding);
}

/// A widget that takes an equal share of the room its line leaves, so that what lies between two of them is centred.
void AddSpace(Node& line) { AddWidget(line, kSpaceName).Add<LayoutFill>(); }

/// Keeps the closing space of a centred line after what has just been added to it.
Node& Settle(Node& added) {
  Node& line = *added.Parent();
  for (int i = 1; i < line.ChildCount(); ++i) {
    if (line.Child(i).Name() == kSpaceName) {
      line.Child(i).MoveToLastSibling();
      break;
    }
  }
  return added;
}

}  // namespace

void TableLayout::Arrange() {
  const Padding& pad = _settings.padding;
  const Vec2 cell = _settings.cellSize;
  int placed = 0;
  for (Node* child : GetNode().Children()) {
    Widget* widget = child->IsActive() ? child->Find<Widget>() : nullptr;
    if (!widget) continue;
    const int column = placed % _settings.columns, row = placed / _settings.columns;
    widget->Anchors = Anchor::kTopLeft;
    widget->Pivot = {0, 1};
    widget->Size = cell;
    widget->SetPosition(
        {pad.left + column * (cell.x + _settings.spacing.x), -(pad.top + row * (cell.y + _settings.spacing.y))});
    if (LinearLayout* inner = child->Find<LinearLayout>()) inner->Arrange();
    ++placed;
  }
  const int rows = (placed + _settings.columns - 1) / _settings.columns;
  GetNode().Get<Widget>().Size.y = pad.top + pad.bottom + rows * cell.y + std::max(0, rows - 1) * _settings.spacing.y;
}

RichLabel& Panel::CreateText(Node& parent, std::optional<Color> color, bool richText, Align alignment, bool bestFit) {
  Node& node = AddWidget(parent, "~text");
  // Rich text that does not fit its line breaks between words, which is what a phone's narrow column needs.
  TextStyle style = PlainStyle(color.value_or(kWhite), alignment, false);
  style.wrap = bestFit || richText;
  Settle(node);
  return node.Add<RichLabel>(RichLabel::Settings{.style = style});
}

Label& Panel::CreateStretchText(Node& parent, std::optional<Color> color, Align alignment, bool bestFit) {
  Node& node = Settle(AddWidget(parent, "~innerText", {.anchor = Anchor::kFill}));
  return node.Add<Label>(Label::Settings{.style = PlainStyle(color.value_or(kBlack), alignment, bestFit)});
}

Button& Panel::CreateButton(Node& parent, std::string text, std::optional<Color> textColor,
                            std::optional<Color> backgroundColor) {
  Button& button = AddButton(parent, "~commandPanelButton", {});
  Node& node = Settle(button.GetNode());
  AddBackground(node, backgroundColor.value_or(kWhite), kCornerRadius);
  Label& caption = CreateStretchText(node, textColor.value_or(kBlack), Align::Center, false);
  node.Get<Widget>().Size = PaddedTextSize(text, caption.Style);
  caption.SetText(std::move(text));
  AnswerPresses(button);
  return button;
}

TextField& Panel::CreateInputField(Node& parent, std::optional<Color> textColor, std::optional<Color> backgroundColor,
                                   TextKind validation, std::string text) {
  Node& node = Settle(AddWidget(parent, "~commandPanelInputField"));
  const Color background = backgroundColor.value_or(kBlue);
  AddBackground(node, background, kCornerRadius);
  Image& face = node.Get<Image>();
  Node& area = AddWidget(node, "~innerText", {.anchor = Anchor::kFill, .size = {-2 * kPadding, 0}, .clips = true});
  TextField& field = node.Add<TextField>({.text = std::move(text),
                                          .style = PlainStyle(textColor.value_or(kWhite), Align::Left, false),
                                          .kind = validation,
                                          .area = area.Get<Widget>()});
  area.Add<FieldText>({.field = field});
  node.Add<LayoutFill>();
  field.FocusChanged.Connect(
      node, [&face, background](bool focused) { face.Tint = focused ? background.Lighter(0.2f) : background; });
  return field;
}

Dropdown& Panel::CreateDropdown(Node& parent, std::vector<std::string> options, std::optional<Color> textColor,
                                std::optional<Color> backgroundColor) {
  Button& button = AddButton(parent, "~commandPanelDropdown", {});
  Node& node = Settle(button.GetNode());
  const Color ink = textColor.value_or(kWhite);
  AddBackground(node, backgroundColor.value_or(kBlue), kCornerRadius);
  Label& caption = CreateStretchText(node, ink, Align::Center, false);
  // As wide as its longest option, with room for the chevron that marks it as a list.
  Vec2 size = PaddedTextSize("", caption.Style);
  for (const std::string& option : options) size = glm::max(size, PaddedTextSize(option, caption.Style));
  const float chevron = size.y * 0.45f;
  size.x += chevron + kPadding;
  node.Get<Widget>().Size = size;
  caption.GetNode().Get<Widget>().Size = {-(chevron + kPadding), 0};
  caption.GetNode().Get<Widget>().SetPosition({-(chevron + kPadding) / 2, 0});
  AddImage(node, "~commandPanelDropdownArrow",
           {.anchor = Anchor::kRight, .position = {-kPadding - chevron / 2, 0}, .size = Vec2(chevron)},
           {.sprite = Sprite::Load("icons/chevron.svg"), .tint = ink});
  Dropdown& dropdown = node.Add<Dropdown>({.options = std::move(options), .caption = caption});
  button.Clicked.Connect(node, [&dropdown] { dropdown.IsOpen() ? dropdown.Close() : dropdown.Open(); });
  AnswerPresses(button);
  return dropdown;
}

LinearLayout& Panel::CreateHorizontalContainerLayoutGroup(Node& parent, float rowHeight, Align childAlignment,
                                                          std::optional<Color> backgroundColor) {
  LinearLayout& line = AddLinearLayout(parent, "~commandPanelHContainer",
                                       {.anchor = Anchor::kBottomStrip, .size = {0, rowHeight}, .pivot = {0.5f, 1}},
                                       {.axis = Axis::Horizontal,
                                        .spacing = 25,
                                        .padding = {25, 25, kPadding, kPadding},
                                        .stretch = true,
                                        .fit = false});
  AddBackground(line.GetNode(), backgroundColor);
  // A row runs from the left: a centred one is held between two equal spaces. The second follows what is added.
  if (childAlignment == Align::Center) {
    AddSpace(line.GetNode());
    AddSpace(line.GetNode());
  }
  return line;
}

LinearLayout& Panel::CreateVerticalContainerLayoutGroup(Node& parent, Align /*childAlignment*/,
                                                        std::optional<Color> backgroundColor) {
  // The children span the column so that a long label breaks into lines rather than running off a phone's screen;
  // each says itself how it sits in that width.
  LinearLayout& column =
      AddLinearLayout(parent, "~commandPanelVContainer", {.anchor = Anchor::kBottomStrip, .pivot = {0.5f, 1}},
                      {.spacing = 25, .padding = {25, 25, kPadding, kPadding}, .stretch = true});
  AddBackground(column.GetNode(), backgroundColor);
  return column;
}

TableLayout& Panel::CreateTableContainerLayoutGroup(Node& parent, float rowHeight, Align /*childAlignment*/,
                                                    std::optional<Color> backgroundColor, Vec2 spacing) {
  // Built before it is parented, so that the cells are sized from the parent's width as it is now.
  float room = LocalRect(parent).Size().x;
  if (const LinearLayout* layout = parent.Find<LinearLayout>()) {
    room -= layout->GetSettings().padding.left + layout->GetSettings().padding.right;
  }
  Node& node = AddWidget(parent, "~commandPanelGContainer", {.anchor = Anchor::kBottomStrip, .pivot = {0.5f, 1}});
  AddBackground(node, backgroundColor);
  TableLayout& table = node.Add<TableLayout>(
      {.cellSize = {room / 2, rowHeight}, .spacing = spacing, .padding = {0, 0, kPadding, kPadding}, .columns = 2});
  node.Add<OnEnableCallback>().SetCallback([&table] { table.Arrange(); });
  table.Arrange();
  return table;
}

}  // namespace zestivo::console
