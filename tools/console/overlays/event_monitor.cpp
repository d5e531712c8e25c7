/*
 * Lists analytics events in a window that draws only the rows in view. `Open` builds the widgets,
 * then connects the per-frame `Refresh` and the event listener; arriving events go to `_events`,
 * which counts a version up. `Refresh` compares that version and the look's revision with those
 * last measured: `MeasureRows` works out where each row starts, and `PlaceRows` puts pooled rows
 * there and has `Fill` write them. Hiding stops the drawing but not the collecting, so events that
 * arrive meanwhile are listed on the next `Show`.
 */
#include "tools/console/overlays/event_monitor.h"

#include <cmath>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slab.h"
#include "sdk/core/kit_node.h"
#include "sdk/core/quorvel_sdk.h"
#include "sdk/services/analytics/analytics_payloads.h"
#include "sdk/services/service_events.h"

namespace zestivo::console {
namespace {

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kCyan{0, 1, 1, 1};
constexpr Color kClear{0, 0, 0, 0};
constexpr float kLineHeight = 1.2f;
constexpr float kBold = 0.06f;
/// Clear of the game's top bar and of the frame-rate and time-scale boxes.
constexpr float kWindowTop = 290;
constexpr float kButtonHeight = 100;
constexpr float kButtonWidth = 230;
constexpr float kGap = 20;
/// Clear of the column of buttons down the game's left edge.
constexpr float kShowLeft = 150;
/// The rows' text, from the list's edges.
constexpr float kInset = 16;

// Set at the end of `Open` and cleared in `Close`; this is what keeps a second monitor from
// opening.
Ref<EventMonitor> current;

// Shrinking is off because the rows' heights and the keys' widths are worked out from the nominal
// size.
TextStyle Lettering(float size, Color color, float alpha, bool bold) {
  return {.size = size,
          .color = color.WithAlpha(alpha),
          .outline = 0.08f,
          .outlineColor = kBlack,
          .weight = bold ? kBold : 0.01f,
          .align = Align::Left,
          .shrinkToFit = false,
          .lineHeight = kLineHeight};
}

/// One drawn row: the event's name and stamp, then a line for each parameter.
struct ParameterLine {
  Label& key;
  Label& value;
};

// Takes `topLeft` with y growing downwards and negates it for the widget. This fits labels
// anchored at the top left with the pivot {0, 1}, as `Fill` and `PlaceRows` make them.
void SetBox(Label& label, Vec2 topLeft, Vec2 size) {
  Widget& widget = label.GetNode().Get<Widget>();
  widget.SetPosition({topLeft.x, -topLeft.y});
  widget.Size = size;
}

}  // namespace

struct EventMonitor::Row {
  Node& node;
  Label& header;
  Image& divider;
  std::vector<ParameterLine> lines;
  // Holds the event, not just its address, so a new event can't take the address of a dropped one
  // and pass for it in the comparison in `PlaceRows`.
  MonitoredEvents::Entry shows;
  // -1 matches no measured look, so a new row is filled before it is first seen.
  int revision = -1;
};

EventMonitor::EventMonitor(std::unique_ptr<Debugging::OnGUIDrawer> drawer) : _drawer(std::move(drawer)) {}

void EventMonitor::Open() {
  if (Current()) return;
  auto drawer = std::make_unique<Debugging::OnGUIDrawer>("Events Window");
  if (!drawer->IsLive()) return;
  Node& node = drawer->GetNode();
  // The monitor sits on the drawer's node and owns the drawer too, hence the node is taken before
  // the move.
  EventMonitor& monitor = node.Add<EventMonitor>(std::move(drawer));
  // Must come before the callback is set, because `Refresh` uses the list and the buttons made
  // here.
  monitor.Build();
  monitor._drawer->SetOnGUI([&monitor] { monitor.Refresh(); });
  sdk::QuorvelSDK::AddListener(sdk::events::kEventForAllPlatforms,
                               sdk::DataCallback(&monitor, &EventMonitor::OnEventArrived));
  current = monitor;
}

EventMonitor* EventMonitor::Current() { return current ? &*current : nullptr; }

void EventMonitor::Close() {
  // Has to name the same object and method as in `Open` for the listener to be found.
  sdk::QuorvelSDK::RemoveListener(sdk::events::kEventForAllPlatforms,
                                  sdk::DataCallback(this, &EventMonitor::OnEventArrived));
  current = nullptr;
  // The blocker is a kit node of its own, not under the drawer's node, so it has to be destroyed
  // separately.
  if (_blockerCanvas) _blockerCanvas->Destroy();
  // Comes last: this component lives on the drawer's node, and nothing of it is used afterwards.
  _drawer->Destroy();
}

void EventMonitor::Hide() {
  _blockerCanvas->SetActive(false);
  _window->Close();
  _showButton->GetNode().SetActive(true);
  _hidden = true;
}

void EventMonitor::Show() {
  _blockerCanvas->SetActive(true);
  _window->Open();
  _showButton->GetNode().SetActive(false);
  _hidden = false;
  // {-1, -1} means "not placed", so the next `Refresh` places the rows even if the list has not
  // moved.
  _placedOffset = {-1, -1};
}

std::vector<const Node*> EventMonitor::DrawnRows() const {
  std::vector<const Node*> drawn;
  for (const auto& row : _rows) {
    if (row->node.IsActive()) drawn.push_back(&row->node);
  }
  // A row lies at minus its top, so the greatest y is the highest row.
  std::ranges::sort(drawn, std::greater<>(), [](const Node* row) { return row->LocalPosition().y; });
  return drawn;
}

// The divisor is a little over 1 so that 0.75 + 0.25 stays 1 and does not wrap to 0, an invisible
// alpha. The next press gives 1.25 - 1.00001, about 0.25.
float EventMonitor::NextAlpha(float alpha) { return std::fmod(alpha + 0.25f, 1.00001f); }

void EventMonitor::Build() {
  // Takes the touches that miss the window, so that the game under it gets none; the console stays above.
  Node& blocker = sdk::AddKitNode("~BlockerCanvas");
  MakeWidget(blocker, {.anchor = Anchor::kFill});
  blocker.Add<Canvas>({.order = OverlayWindow::kOrder - 1});
  AddImage(blocker, "Blocker", {.anchor = Anchor::kFill, .touchable = true}, {.tint = kClear});
  _blockerCanvas = blocker;

  const Vec2 screen = Screen::Size();
  OverlayWindow& window = AddOverlayWindow(GetNode(), "Events Window",
                                           {.anchor = Anchor::kTop,
                                            .position = {0, -kWindowTop},
                                            .size = {screen.x - 40, screen.y * 0.6f},
                                            .pivot = {0.5f, 1}},
                                           {.title = "Analytic Events", .closable = false});
  // The parts are found by name and used unchecked, so "Rim", "Lip" and "Face" must exist in the
  // window.
  _window = window;
  // Dark glass in place of paper, which the game shows through as the background's alpha falls.
  for (const char* part : {"Rim", "Lip"}) window.GetNode().FindDescendant(part)->Get<Image>().Tint = kClear;
  _background = window.GetNode().FindDescendant("Face")->Get<Image>();

  Node& body = window.Body();
  const Placement firstButton{.anchor = Anchor::kTopLeft,
                              .position = {kButtonWidth / 2, -kButtonHeight / 2},
                              .size = {kButtonWidth, kButtonHeight}};
  AddPill(body, "Hide", firstButton, "Hide", false).Clicked.Connect(*this, &EventMonitor::Hide);
  // The first button spans 0 to 230 and the second starts at 250, one gap further.
  Placement second = firstButton;
  second.position.x += kButtonWidth + kGap;
  AddPill(body, "Close", second, "Close", false).Clicked.Connect(*this, &EventMonitor::Close);

  const float filterTop = kButtonHeight + kGap;
  AddLabel(body, "Filter",
           {.anchor = Anchor::kTopStrip, .position = {0, -filterTop}, .size = {0, 40}, .pivot = {0.5f, 1}}, "Filter",
           Lettering(32, kGreen, 1, true));
  const float fieldTop = filterTop + 46;
  const float fieldHeight = screen.y * 0.04f;
  TextField& field = AddTextField(
      body, "Filter Field",
      {.anchor = Anchor::kTopStrip, .position = {0, -fieldTop}, .size = {0, fieldHeight}, .pivot = {0.5f, 1}},
      {.style = {.size = 64,
                 .color = theme::kInk,
                 .outline = 0,
                 .weight = kBold,
                 .align = Align::Left,
                 .shrinkToFit = false}});
  field.Changed.Connect(*this, [this](const std::string& text) { _events.SetFilter(text); });

  // The list takes four fifths of the width, and the buttons that set the look the rest.
  const float listTop = fieldTop + fieldHeight + kGap;
  // Shrinking by `listTop` and moving down by half of it lowers the top edge by the whole and
  // leaves the bottom edge in place: for 266, the height loses 266 and the centre drops 133. The
  // width does the same with `kGap`, leaving the space on the right.
  const ScrollViewParts list =
      AddScrollView(body, "Events",
                    {.anchor = {{0, 0}, {0.8f, 1}}, .position = {-kGap / 2, -listTop / 2}, .size = {-kGap, -listTop}});
  AddImage(list.view.GetNode(), "Screen", {.anchor = Anchor::kFill},
           {.sprite = Sprite::RoundedBox(24), .tint = kBlack.WithAlpha(0.25f)})
      .GetNode()
      .SetSiblingIndex(0);
  _list = list.view;
  Node& tools =
      AddWidget(body, "Tools", {.anchor = {{0.8f, 0}, {1, 1}}, .position = {0, -listTop / 2}, .size = {0, -listTop}});
  AddTools(tools);

  // Outside the window, on its own canvas, because the button has to show while the window is
  // closed.
  Node& showCanvas = AddCanvas(GetNode(), "Show Canvas", OverlayWindow::kOrder);
  _showButton = AddPill(showCanvas, "Show",
                        {.anchor = Anchor::kTopLeft,
                         .position = {kShowLeft + kButtonWidth / 2, -screen.y * 0.1f - kButtonHeight / 2},
                         .size = {kButtonWidth, kButtonHeight}},
                        "Show", true);
  _showButton->Clicked.Connect(*this, &EventMonitor::Show);
  _showButton->GetNode().SetActive(false);
  // Needs `_background`, and gives the text and background their starting look.
  ApplyLook();
}

// From the top: "T↑" and "T↓" change the text's size while they are held, "T" fades the text and "☀" the background.
void EventMonitor::AddTools(Node& column) {
  const Vec2 room = LocalRect(column).Size();
  // Four squares and three gaps must fit the height: a room of 180 by 500 gives min(180, 440 / 4)
  // = 110.
  const float side = std::min(room.x, (room.y - 3 * kGap) / 4);
  const auto place = [&](int index) {
    return Placement{.anchor = Anchor::kTop, .position = {0, -side / 2 - index * (side + kGap)}, .size = Vec2(side)};
  };
  // These two have no click handler; `Refresh` polls them, so that holding one keeps changing the
  // size.
  _larger = AddPill(column, "T↑", place(0), "T↑", false);
  _smaller = AddPill(column, "T↓", place(1), "T↓", false);
  AddPill(column, "T", place(2), "T", false).Clicked.Connect(*this, [this] {
    _textAlpha = NextAlpha(_textAlpha);
    ApplyLook();
  });
  Button& sun = AddPill(column, "☀", place(3), "", false);
  AddImage(*sun.GetNode().FindDescendant("Face"), "Sun", {.anchor = Anchor::kFill, .size = Vec2(-side * 0.3f)},
           {.sprite = Sprite::Load("icons/sun.svg"), .keepAspect = true});
  sun.Clicked.Connect(*this, [this] {
    _backgroundAlpha = NextAlpha(_backgroundAlpha);
    ApplyLook();
  });
}

void EventMonitor::OnEventArrived(const Value& data) {
  // A payload of another type is ignored.
  const auto* event = data.TryAs<sdk::ForwardedEvent>();
  if (!event) return;
  // The parameters are shared with the event, not copied. The stamp is the time of arrival, on the
  // clock that ignores the time scale.
  _events.Add(
      {.name = event->name, .parameters = event->parameters, .stamp = MonitoredEvent::Stamp(Time::UnscaledNow())});
}

void EventMonitor::Refresh() {
  if (_hidden) return;
  const auto resize = [this](float step) {
    // One unit a frame while held, so ten frames take 24 to 34. The floor of 1 keeps a size from
    // reaching zero, and each size stops there by itself.
    for (float* size : {&_sizes.bigBold, &_sizes.bold, &_sizes.normal}) *size = std::max(*size + step, 1.0f);
    ++_lookRevision;
  };
  if (_smaller->IsPressed()) {
    resize(-1);
  } else if (_larger->IsPressed()) {
    resize(1);
  }
  // Measuring resets `_placedOffset`, so new events, a new filter or a new look lead on to placing
  // below. A mere scroll skips the measuring.
  if (_events.Version() != _measuredVersion || _lookRevision != _measuredRevision) MeasureRows();
  if (_list->Offset() != _placedOffset) PlaceRows();
}

// With the starting sizes, an event with two parameters takes 38.4 for its header, 2 * 31.2 for
// its lines and 36 for the gap: 136.8. `Fill` lays out its lines with the same header and line
// heights, so change both together.
void EventMonitor::MeasureRows() {
  const float header = _sizes.bigBold * kLineHeight;
  const float line = std::max(_sizes.bold, _sizes.normal) * kLineHeight;
  const float gap = _sizes.normal * 1.5f;
  _tops.clear();
  float top = 0;
  for (const MonitoredEvents::Entry& event : _events.Filtered()) {
    _tops.push_back(top);
    top += header + line * (event->parameters ? event->parameters->size() : 0) + gap;
  }
  // One entry more than there are events: it closes the last row, whose height is `_tops[i + 1] -
  // _tops[i]`, and keeps the array from being empty when no event passes the filter.
  _tops.push_back(top);
  _list->Content().Size.y = top + Screen::Height() * 0.1f;
  _measuredVersion = _events.Version();
  _measuredRevision = _lookRevision;
  _placedOffset = {-1, -1};
}

// Only the rows that the view shows are drawn, from a pool as large as the view has needed.
void EventMonitor::PlaceRows() {
  const std::deque<MonitoredEvents::Entry>& events = _events.Filtered();
  const float view = LocalRect(_list->GetNode()).Size().y;
  const float range = std::max(_list->Content().Size.y - view, 0.0f);
  // The list may report an offset beyond its ends; the clamp keeps the search within the content.
  const float offset = std::clamp(_list->Offset().y, 0.0f, range);
  // Finds the first row that starts below the offset; the one before it is the row at the view's
  // top edge. With tops {0, 100, 250, 400} and offset 120 it finds index 2, so drawing starts at
  // row 1. The closing entry is left out, being no row.
  const auto after = std::upper_bound(_tops.begin(), _tops.end() - 1, offset);
  size_t used = 0;
  for (size_t i = std::max<ptrdiff_t>(after - _tops.begin() - 1, 0); i < events.size() && _tops[i] < offset + view;
       ++i) {
    if (used == _rows.size()) {
      Node& node = AddWidget(_list->Content().GetNode(), "Row", {.anchor = Anchor::kTopStrip, .pivot = {0.5f, 1}});
      Label& header = AddLabel(node, "Name", {.anchor = Anchor::kTopLeft, .pivot = {0, 1}}, "");
      Image& divider = AddImage(node, "Divider", {.anchor = Anchor::kBottomStrip, .size = {-2 * kInset, 3}},
                                {.sprite = Sprite::RoundedBox(1.5f), .tint = kWhite.WithAlpha(0.14f)});
      _rows.push_back(std::make_unique<Row>(Row{node, header, divider}));
    }
    Row& row = *_rows[used++];
    // Pooled rows are handed out from the top of the view, so once the first visible event
    // changes, the rows below take on new events as well and are written again.
    if (row.shows != events[i] || row.revision != _measuredRevision) Fill(row, events[i]);
    row.node.SetActive(true);
    Widget& widget = row.node.Get<Widget>();
    widget.SetPosition({0, -_tops[i]});
    widget.Size.y = _tops[i + 1] - _tops[i];
  }
  for (size_t i = used; i < _rows.size(); ++i) _rows[i]->node.SetActive(false);
  // Keeps the raw offset, not the clamped one, because `Refresh` compares it with the raw one.
  _placedOffset = _list->Offset();
}

void EventMonitor::Fill(Row& row, const MonitoredEvents::Entry& event) {
  const float width = LocalRect(_list->GetNode()).Size().x - 2 * kInset;
  const float header = _sizes.bigBold * kLineHeight;
  const float line = std::max(_sizes.bold, _sizes.normal) * kLineHeight;
  row.header.Style = Lettering(_sizes.bigBold, kGreen, _textAlpha, true);
  row.header.SetText(fmt::format("{} [{}]", event->name, event->stamp));
  SetBox(row.header, {kInset, 0}, {width, header});

  const TextStyle keyStyle = Lettering(_sizes.bold, kCyan, _textAlpha, true);
  const TextStyle valueStyle = Lettering(_sizes.normal, kCyan, _textAlpha, false);
  const size_t count = event->parameters ? event->parameters->size() : 0;
  // Lines are only added, never removed: a row that held five parameters and now shows two hides
  // the other three for later use.
  for (size_t i = row.lines.size(); i < count; ++i) {
    row.lines.push_back({AddLabel(row.node, "Key", {.anchor = Anchor::kTopLeft, .pivot = {0, 1}}, ""),
                         AddLabel(row.node, "Value", {.anchor = Anchor::kTopLeft, .pivot = {0, 1}}, "")});
  }
  for (size_t i = 0; i < row.lines.size(); ++i) {
    const ParameterLine& text = row.lines[i];
    text.key.GetNode().SetActive(i < count);
    text.value.GetNode().SetActive(i < count);
    if (i >= count) continue;
    const auto& [key, value] = *std::next(event->parameters->begin(), static_cast<ptrdiff_t>(i));
    text.key.Style = keyStyle;
    text.key.SetText(key + " :");
    // The value starts right after its own key, so values are not aligned in a column; the space
    // between is 9.6 at size 24.
    const float keyWidth = TextAdvance(text.key.Text(), keyStyle) + _sizes.normal * 0.4f;
    const float top = header + line * static_cast<float>(i);
    SetBox(text.key, {kInset, top}, {keyWidth, line});
    text.value.Style = valueStyle;
    text.value.SetText(value.ToText());
    // A key wider than the row would leave a negative width, hence the minimum of 1.
    SetBox(text.value, {kInset + keyWidth, top}, {std::max(width - keyWidth, 1.0f), line});
  }
  // Half of the gap of 1.5 text sizes that `MeasureRows` leaves under each row: 18 of 36 at size
  // 24.
  row.divider.GetNode().SetLocalPosition({0, _sizes.normal * 0.75f, 0});
  row.shows = event;
  row.revision = _measuredRevision;
}

void EventMonitor::ApplyLook() {
  _background->Tint = kBlack.WithAlpha(_backgroundAlpha);
  // The background changes at once, but the text's alpha reaches the rows through this count: the
  // next `Refresh` measures again and refills the drawn rows.
  ++_lookRevision;
}

}  // namespace zestivo::console
