/*
 * Keeps a chosen index within a list of options and shows the options as a scrolling list on a
 * temporary canvas. `Open` builds that list anew each time, so it takes in the current options and
 * selection; `Close` destroys it, and `_list` is the record of whether it is open. A tap on a row
 * goes through `Choose`, the one path here that raises `Chosen`. `Select` just updates the index
 * and the caption.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slab.h"
#include "engine/ui/touch_surface.h"

namespace zestivo {
namespace {

constexpr float kRadius = 30;
constexpr float kInset = 12;
constexpr float kGap = 10;
const TextStyle kOptionStyle{.size = 46, .color = theme::kInk, .outline = 0, .weight = 0.01f};

/// The outermost canvas above the node, where nothing clips the list.
Node& TopCanvasOver(Node& node) {
  Node* top = &node;
  // Goes on to the root after the first find, since canvases can be nested. A node under no canvas
  // gets itself back.
  for (Node* above = &node; above; above = above->Parent()) {
    if (above->Find<Canvas>()) top = above;
  }
  return *top;
}

}  // namespace

// Goes through `Select` to bring the starting index into range and fill in the caption.
Dropdown::Dropdown(Settings settings) : _settings(std::move(settings)) { Select(_settings.selected); }

void Dropdown::SetOptions(std::vector<std::string> options) {
  // The rows of an open list hold indices into the old options, so it has to go first.
  Close();
  _settings.options = std::move(options);
  // The index is kept, not the text: with 7 selected and three new options, the selection becomes
  // 2.
  Select(_settings.selected);
}

std::string Dropdown::SelectedText() const {
  return _settings.options.empty() ? "" : _settings.options[_settings.selected];
}

void Dropdown::Select(int index) {
  // The size is made signed before 1 is taken off. With no options the index is 0, which
  // `SelectedText` doesn't look up.
  _settings.selected = std::clamp(index, 0, std::max(0, static_cast<int>(_settings.options.size()) - 1));
  if (_settings.caption) _settings.caption->SetText(SelectedText());
}

bool Dropdown::SelectText(std::string_view text) {
  const auto found = std::ranges::find(_settings.options, text);
  if (found == _settings.options.end()) return false;
  Select(static_cast<int>(found - _settings.options.begin()));
  return true;
}

void Dropdown::Open() {
  if (IsOpen() || _settings.options.empty() || !IsLive()) return;
  Node& list = AddCanvas(TopCanvasOver(GetNode()), "~DropdownList", kListOrder);
  _list = list;
  // Added before the panel and therefore behind it, so that it gets just the touches that miss the
  // panel.
  AddTouchSurface(list, "Beside").Pressed.Connect(list, [this](const PointerEvent&) { Close(); });

  const Rect button = ScreenRect(GetNode());
  const float rowHeight = button.Size().y;
  const int rows = std::min(static_cast<int>(_settings.options.size()), std::max(1, _settings.visibleRows));
  // Ten options with six visible rows of 100 make a panel 6 * 100 + 2 * 12 = 624 high.
  const Vec2 size{button.Size().x, rows * rowHeight + 2 * kInset};
  // Below the button when there is room, otherwise above it.
  const bool below = button.min.y - kGap - size.y >= 0;
  // The pivot is on the edge that faces the button, so the panel grows away from it. A panel of
  // 624 fits below a button whose lower edge is at 700, with 66 left over, but at 600 it goes
  // above.
  Node& panel = AddWidget(list, "Panel", {.size = size, .pivot = {0.5f, below ? 1.0f : 0.0f}, .touchable = true});
  SetScreenPosition(panel, {button.Center().x, below ? button.min.y - kGap : button.max.y + kGap});
  AddPaper(panel, kRadius, theme::kPaper);

  // The negative size takes the inset off both sides, which leaves the view exactly `rows` rows
  // high.
  const ScrollViewParts scroll = AddScrollView(panel, "Options", {.anchor = Anchor::kFill, .size = Vec2(-2 * kInset)});
  scroll.content.Add<LinearLayout>({});
  for (int i = 0; i < static_cast<int>(_settings.options.size()); ++i) {
    Button& row = AddButton(scroll.content, "Option", {.size = {0, rowHeight}});
    const bool chosen = i == _settings.selected;
    AddImage(row.GetNode(), "Mark", {.anchor = Anchor::kFill, .size = {0, -6}},
             {.sprite = Sprite::RoundedBox(kRadius - kInset / 2), .tint = chosen ? theme::kAccent : kClear});
    AddLabel(row.GetNode(), "Text", {.anchor = Anchor::kFill, .size = {-40, 0}}, _settings.options[i],
             {.size = kOptionStyle.size, .color = chosen ? kWhite : theme::kInk, .outline = 0, .weight = 0.01f});
    row.Clicked.Connect(row.GetNode(), [this, i] { Choose(i); });
  }
  // Arranged at once, so that the content has its full height before it is scrolled.
  scroll.content.Get<LinearLayout>().Arrange();
  // Brings the chosen row near the middle: for index 7 with six rows of 100, the offset is (7 - 3)
  // * 100 = 400, and the row is the fourth in view.
  scroll.view.SetOffset({0, (_settings.selected - rows / 2) * rowHeight});
}

void Dropdown::Close() {
  if (_list) _list->Destroy();
  // Cleared at once, so that `IsOpen` is false as soon as this returns. Closing twice does no
  // harm.
  _list = {};
}

// The list is closed and the index stored before the signal, so a listener sees the new selection
// and may open the list again. The index comes by value because closing destroys the row that was
// tapped. Choosing the current option is reported too.
void Dropdown::Choose(int index) {
  Close();
  Select(index);
  Chosen.Raise(_settings.selected);
}

Dropdown& AddDropdown(Node& parent, std::string name, const Placement& placement, Dropdown::Settings settings) {
  Button& button = AddButton(parent, std::move(name), placement);
  Node& node = button.GetNode();
  AddPaper(node, kRadius, kWhite);
  // The chevron and caption are sized from this, so the placement needs a real height, not one
  // stretched from the parent.
  const float height = placement.size.y;
  AddImage(node, "Chevron", {.anchor = Anchor::kRight, .position = {-height / 2, 0}, .size = Vec2(height * 0.5f)},
           {.sprite = Sprite::Load("icons/chevron.svg")});
  // The caption has to exist before the dropdown, whose constructor writes to it. At a height of
  // 100 it leaves 35 free on the left and 85 on the right, for the chevron.
  settings.caption =
      AddLabel(node, "Caption", {.anchor = Anchor::kFill, .position = {-height / 4, 0}, .size = {-height * 1.2f, 0}},
               "", kOptionStyle);
  Dropdown& dropdown = node.Add<Dropdown>(std::move(settings));
  button.Clicked.Connect(node, [&dropdown] { dropdown.IsOpen() ? dropdown.Close() : dropdown.Open(); });
  button.PressedChanged.Connect(node, [&node](bool pressed) { node.SetLocalScale(pressed ? 0.96f : 1.0f); });
  return dropdown;
}

}  // namespace zestivo
