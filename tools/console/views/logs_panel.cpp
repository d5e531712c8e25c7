/*
 * Shows the console's log buffer as a scrolling list and, below it, the full text of the tapped
 * entry. The content widget is as tall as the whole list, but rows exist only for the indexes near
 * the view, and scrolling trades them with a shared pool. A new count, a shift of the buffer or a
 * scroll ends in one index calculation, which trims the visible rows at one end and extends them
 * at the other. Those rows stay in ascending order of index, and both the trimming and the
 * extending rely on it. A tap travels through a static signal to the details text.
 */
#include "tools/console/views/logs_panel.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/markup.h"
#include "engine/ui/rich_label.h"
#include "engine/ui/scroll_view.h"
#include "tools/console/core/in_game_console.h"

namespace zestivo::console {
namespace {

// Row positions, the content's height and the visible index range all derive from this one value,
// so they must keep sharing it.
constexpr float kRowHeight = InGameConsoleLogItem::LOG_ITEM_HEIGHT;
constexpr Color kPanelColor{0, 0, 0, 0.87f};
constexpr Color kClear{0, 0, 0, 0};
constexpr float kTextInset = 12;

TextStyle PlainText(float size, Align align) {
  return {.size = size, .outline = 0, .weight = 0, .align = align, .shrinkToFit = false};
}

/// A vertical scroll view that clips, with its own content hanging from its top.
ScrollView& AddVerticalScroll(Node& panel, std::string name, std::string contentName, Anchor anchor) {
  Node& node = AddWidget(panel, std::move(name), {.anchor = anchor, .clips = true});
  Node& content = AddWidget(node, std::move(contentName), {.anchor = Anchor::kTopStrip, .pivot = {0.5f, 1}});
  content.Add<Image>(Image::Settings{.tint = kClear});
  return node.Add<ScrollView>(ScrollView::Settings{.content = content.Get<Widget>()});
}

}  // namespace

// A row.

InGameConsoleLogItem::InGameConsoleLogItem(Node& parent) {
  Node& row = AddWidget(parent, "~LogItem",
                        {.anchor = Anchor::kTopStrip, .size = {0, kRowHeight}, .pivot = {0.5f, 1}, .active = false});
  Image& background = AddImage(row, "~LogItemBG", {.anchor = Anchor::kFill}, {.tint = _bgColorEven});
  // Inset a little, so that the text does not touch the screen's edge.
  Label& text = AddLabel(row, "~LogItemText", {.anchor = Anchor::kFill, .size = {-2 * kTextInset, 0}}, "",
                         PlainText(kTextSize, Align::Left));
  // The row keeps only a pointer: the component belongs to the node, which hangs in the list's
  // content.
  _behaviour = &row.Add<InGameConsoleLogItemBehaviour>(
      InGameConsoleLogItemBehaviour::Settings{&text, &row.Get<Widget>(), &background});
  // The entry is read at the moment of the tap, so a reused row reports what it shows then and not
  // what it was made for.
  row.Add<Button>(Button::Settings{}).Clicked.Connect(_behaviour, [behaviour = _behaviour] {
    LogItemClicked.Raise(behaviour->Log());
  });
}

void InGameConsoleLogItem::Enable() { _behaviour->GetNode().SetActive(true); }

void InGameConsoleLogItem::Disable() { _behaviour->GetNode().SetActive(false); }

void InGameConsoleLogItem::SetLogIndex(int logIndex) {
  _currentLogIndex = logIndex;
  Widget& rect = _behaviour->RectTransform;
  // Index 3 lies at -126, three rows of 42 below the content's top.
  rect.SetPosition({0, -kRowHeight * static_cast<float>(logIndex)});
  rect.Size = {0, kRowHeight};
  _behaviour->BackgroundImage.Tint = logIndex % 2 != 0 ? _bgColorOdd : _bgColorEven;
}

void InGameConsoleLogItem::InGameConsoleLogItemBehaviour::SetLog(const LogEntry& log, Color color) {
  // A copy, so the row can still report its entry once the buffer has dropped it.
  _log = log;
  LogText.Style.color = color;
  const bool bold = log.type == LogType::Exception || log.type == LogType::Assert;
  // Set in both cases, because a pooled row may last have shown a bold entry.
  LogText.Style.weight = bold ? kBoldWeight : 0;
  LogText.SetText(log.condition);
}

void InGameConsoleLogItem::InGameConsoleLogItemBehaviour::OnEnable() { GetNode().SetLocalScale(1); }

// The pool.

InGameConsoleLogItem& InGameConsoleLogItemPool::ProvideLogItem(Node& parent) {
  InGameConsoleLogItem* item = nullptr;
  {
    // Held while a row is taken or made, and released before the row is enabled. The mutex is not
    // recursive, so a row's constructor must not call the pool.
    const std::scoped_lock lock(_asyncMutex);
    if (!_inPoolLogItems.empty()) {
      item = _inPoolLogItems.front();
      _inPoolLogItems.pop_front();
    } else {
      item = _madeLogItems.emplace_back(std::make_unique<InGameConsoleLogItem>(parent)).get();
    }
  }
  item->Enable();
  return *item;
}

void InGameConsoleLogItemPool::ToPool(InGameConsoleLogItem& logItem) {
  logItem.Disable();
  const std::scoped_lock lock(_asyncMutex);
  _inPoolLogItems.push_back(&logItem);
}

// Touches only the row objects and never their nodes, so it can run while the panel is being
// destroyed.
void InGameConsoleLogItemPool::Clear() {
  const std::scoped_lock lock(_asyncMutex);
  _inPoolLogItems.clear();
  _madeLogItems.clear();
}

// The panel.

InGameConsoleLogsPanel& InGameConsoleLogsPanel::InitializePanel(Node& parent) {
  if (_instance) return *_instance;
  Node& node = AddWidget(parent, "~LogsPanel", {.anchor = {{0, 0.1f}, {1, 0.9f}}, .touchable = true});
  node.Add<Image>(Image::Settings{.tint = kPanelColor});
  _instance = &node.Add<InGameConsoleLogsPanel>();
  _instance->Build(node);
  return *_instance;
}

InGameConsoleLogsPanel::~InGameConsoleLogsPanel() {
  // Without the clearing below, a panel built later would be handed rows whose components went
  // with the old nodes.
  if (_instance != this) return;
  _instance = nullptr;
  InGameConsoleLogItemPool::Clear();
}

void InGameConsoleLogsPanel::Build(Node& node) {
  _scrollRectLogItemsField =
      &AddVerticalScroll(node, "~LogItemsScrollRect", "~LogItemsScrollRectContent", {{0, 0.5f}, {1, 1}});
  _scrollRectLogDetailField =
      &AddVerticalScroll(node, "~LogDetailScrollRect", "~LogDetailsScrollRectContent", {{0, 0}, {1, 0.5f}});
  // Measured once, here; the visible range and the content's least height both use this value from
  // then on.
  _heightOfLogsView = LocalRect(_scrollRectLogItemsField->GetNode()).Size().y;
  _logsContentRT = &_scrollRectLogItemsField->Content();
  _logsContentRT->Size.y = _heightOfLogsView;

  if (InGameConsole* console = InGameConsole::Instance()) {
    console->LogCountChanged.Connect(this, &InGameConsoleLogsPanel::OnLogCountChanged);
    console->LogsShifted.Connect(this, &InGameConsoleLogsPanel::UpdateVisibleLogs);
  }
  InitializeLogDetailsField();
  node.SetActive(false);
  _scrollRectLogItemsField->Scrolled.Connect(this, &InGameConsoleLogsPanel::UpdateScroll);
}

std::optional<int> InGameConsoleLogsPanel::FirstVisibleLogsIndex() const {
  if (_visibleLogs.empty()) return std::nullopt;
  return _visibleLogs.front()->CurrentLogIndex();
}

std::optional<int> InGameConsoleLogsPanel::LastVisibleLogsIndex() const {
  if (_visibleLogs.empty()) return std::nullopt;
  return _visibleLogs.back()->CurrentLogIndex();
}

void InGameConsoleLogsPanel::OnLogCountChanged() {
  const InGameConsole* console = InGameConsole::Instance();
  const int count = console ? console->LogCount() : 0;
  // Never shorter than the view: with a view of 400, 5 entries give 400 rather than 210, and 100
  // entries give 4200.
  _logsContentRT->Size.y = std::max(kRowHeight * static_cast<float>(count), _heightOfLogsView);
  // Entries can come or go while the position stands still, so comparing positions would not tell
  // which end needs rows.
  _forceCheck = true;
  UpdateScroll(_scrollRectLogItemsField->Offset());
}

void InGameConsoleLogsPanel::UpdateScroll(Vec2 /*position*/) {
  const float y = _logsContentRT->Position().y;
  // Both bounds reach 64 units past the view. At y = 420 with a view of 400, from is ceil(356 /
  // 42) = 9 and to is ceil(884 / 42) = 22. At y = 0 from is -1, which the checks clamp to 0.
  const int from = static_cast<int>(std::ceil((y - VIEW_BOUNDS_TOLERANCE) / kRowHeight));
  const int to = static_cast<int>(std::ceil((y + _heightOfLogsView + VIEW_BOUNDS_TOLERANCE) / kRowHeight));
  if (_forceCheck) {
    CheckBottomWise(from, to);
    CheckTopWise(from, to);
    _forceCheck = false;
  } else if (y > _lastPosY) {
    CheckBottomWise(from, to);
  } else {
    CheckTopWise(from, to);
  }
  _lastPosY = y;
}

InGameConsoleLogItem* InGameConsoleLogsPanel::RowFor(int index) {
  LogEntry log;
  const InGameConsole* console = InGameConsole::Instance();
  // Looked up before a row is taken, so an index without an entry costs the pool nothing.
  if (!console || !console->TryGetLogItem(index, log)) return nullptr;
  InGameConsoleLogItem& row = InGameConsoleLogItemPool::ProvideLogItem(_logsContentRT->GetNode());
  row.SetLogIndex(index);
  row.SetLog(log, ColorOf(log.type));
  return &row;
}

// Serves scrolling towards higher indexes: rows above the range go back first, so that the loop
// below can reuse them.
void InGameConsoleLogsPanel::CheckBottomWise(int from, int to) {
  while (!_visibleLogs.empty() && _visibleLogs.front()->CurrentLogIndex() < from) {
    InGameConsoleLogItemPool::ToPool(*_visibleLogs.front());
    _visibleLogs.erase(_visibleLogs.begin());
  }
  // With rows 9 to 22 shown and a new range of 11 to 24, rows 9 and 10 leave and filling starts at
  // 23. After a jump past every row the list is empty and filling starts at from.
  const int start = _visibleLogs.empty() ? from : std::max(from, _visibleLogs.back()->CurrentLogIndex() + 1);
  for (int i = std::max(start, 0); i <= to; ++i) {
    InGameConsoleLogItem* row = RowFor(i);
    // Past the newest entry there are none.
    if (!row) break;
    _visibleLogs.push_back(row);
  }
}

void InGameConsoleLogsPanel::CheckTopWise(int from, int to) {
  while (!_visibleLogs.empty() && _visibleLogs.back()->CurrentLogIndex() > to) {
    InGameConsoleLogItemPool::ToPool(*_visibleLogs.back());
    _visibleLogs.pop_back();
  }
  const int end = _visibleLogs.empty() ? to : std::min(to, _visibleLogs.front()->CurrentLogIndex() - 1);
  // Runs downwards so that each insertion at the front keeps the order. A missing entry does not
  // end it, since to may lie past the newest entry while lower indexes still have theirs.
  for (int i = end; i >= std::max(from, 0); --i) {
    if (InGameConsoleLogItem* row = RowFor(i)) _visibleLogs.insert(_visibleLogs.begin(), row);
  }
}

// After the oldest entries were dropped every row shows the entry that now has its index. When the limit was lowered
// the buffer is also shorter than before: the rows past its end go back to the pool and the list shrinks to fit.
void InGameConsoleLogsPanel::UpdateVisibleLogs() {
  const InGameConsole* console = InGameConsole::Instance();
  // Walks a copy, because rows are erased from the member inside the loop.
  for (InGameConsoleLogItem* row : std::vector(_visibleLogs)) {
    LogEntry log;
    if (console && console->TryGetLogItem(row->CurrentLogIndex(), log)) {
      // The row keeps its index and place: after 10 entries were dropped, row 12 shows what was
      // entry 22.
      row->SetLog(log, ColorOf(log.type));
    } else {
      InGameConsoleLogItemPool::ToPool(*row);
      std::erase(_visibleLogs, row);
    }
  }
  OnLogCountChanged();
}

void InGameConsoleLogsPanel::InitializeLogDetailsField() {
  Node& content = _scrollRectLogDetailField->Content().GetNode();
  _detailsContent = &content;
  // Stands in for the layout's top padding, which is 0 below.
  AddWidget(content, "~PaddingObject", {.size = {0, kDetailsPadding}});
  TextStyle style = PlainText(kDetailsTextSize, Align::Left);
  style.verticalAlign = VerticalAlign::Top;
  style.wrap = true;
  Node& text = AddWidget(content, "~LogDetailText", {});
  // The small size is a share of the main one: 32 / 75, about 0.43.
  _detailsText =
      &text.Add<RichLabel>(RichLabel::Settings{.style = style, .smallShare = kStackTraceTextSize / kDetailsTextSize});
  _detailsText->GetNode().SetLocalScale(1);
  content.Add<LinearLayout>(
      LinearLayout::Settings{.padding = {.left = kDetailsPadding, .right = kDetailsPadding, .top = 0, .bottom = 0}});
  // The signal is static, so this one connection covers rows made later too.
  InGameConsoleLogItem::LogItemClicked.Connect(this, &InGameConsoleLogsPanel::ShowDetails);
}

void InGameConsoleLogsPanel::ShowDetails(const LogEntry& log) {
  // Escaped, so that tags inside a message or stack trace are not read as markup.
  _detailsText->SetMarkup(
      fmt::format("<b>{}</b>\n<small>{}</small>", EscapeMarkup(log.condition), EscapeMarkup(log.stackTrace)));
  TextStyle style = _detailsText->Style();
  style.color = ColorOf(log.type);
  _detailsText->SetStyle(style);
  // Comes last, since the new text may need a different height from the one before.
  _detailsContent->Get<LinearLayout>().Arrange();
}

}  // namespace zestivo::console
