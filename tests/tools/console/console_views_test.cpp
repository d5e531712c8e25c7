/*
 * Drives the console's view with taps and drags on a device whose digest is on the allow-list, and
 * compares what is drawn with the console's log buffer. The fixture starts the console in its
 * constructor, and a test that needs the view calls Allow first, because the view is built only on
 * an allowed device. Lines enter through Log or Capture, frames then run so that the view catches
 * up, and the list tests finish in ExpectRowsMatchTheBuffer, which works out on its own which rows
 * should exist. One test leaves the view aside and checks the queue for main-thread work.
 */
#include <thread>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/touch_surface.h"
#include "tests/engine/ui/ui_test.h"
#include "tools/console/core/console_start_up.h"
#include "tools/console/core/sha256.h"
#include "tools/console/views/commands_panel.h"
#include "tools/console/views/in_game_console_view_manager.h"
#include "tools/console/views/logs_panel.h"

namespace zestivo::console {
namespace {

using ActivePanelTypes = InGameConsoleViewManager::ActivePanelTypes;

// The value is arbitrary, but the constructor's digest and the identifier in Allow must both come
// from it, or the device is not admitted.
constexpr const char* kTesterId = "a1b2c3d4-0000-4000-8000-00000000cafe";
constexpr float kRow = InGameConsoleLogItem::LOG_ITEM_HEIGHT;

/// The console started as the game starts it, on a tester's device, driven through the pointer.
class ConsoleViewTest : public UiTest {
 protected:
  // The allow-list holds the digest of the id, while Allow hands over the plain id.
  ConsoleViewTest() : console(StartInGameConsole([] { return std::vector<std::string>{Sha256(kTesterId)}; })) {}

  // The frames after the identifier give the console time to open its gate and build the view;
  // View, Panel and Logs are for use after this.
  void Allow() {
    console.OnIdentifier(kTesterId);
    RunFrames(3);
  }

  static InGameConsoleView& View() { return InGameConsoleViewManager::Instance(); }
  static Node& Root() { return View().GetNode(); }
  // The result is dereferenced at once, so the name must belong to a node under the view's root.
  // Hidden panels are found too, which lets a test hold on to them before they are first shown.
  static Node& Panel(std::string_view name) { return *Root().FindDescendant(name); }
  static InGameConsoleLogsPanel& Logs() { return *View().LogsPanel(); }

  void TapTheCornerButton() { Tap(ScreenRect(View().SwitchingButton()->GetNode()).Center()); }
  void OpenTheLogs() {
    while (View().ActivePanel() != ActivePanelTypes::Logs) TapTheCornerButton();
  }

  /// Drags the list upwards, towards later entries, by that much on the screen.
  void DragTheListBy(float up) {
    // Starts half the distance before the centre, so that the gesture is centred on the list: 700
    // runs from 350 below the centre to 350 above it.
    const Vec2 start = ScreenRect(Logs().LogItemsField().GetNode()).Center() - Vec2(0, up / 2);
    Press(start);
    // Moves in quarters of the distance, so 700 passes through 175, 350 and 525 before it ends at
    // 700.
    for (int step = 1; step <= 4; ++step) Drag(start + Vec2(0, up * step / 4));
    Release(start + Vec2(0, up));
    // The row check reads the content's position, so the list gets time to come to rest first.
    RunSeconds(2);
  }

  // Measured in the node's own units, like the row height, and not in screen pixels, so the two
  // can be combined.
  static float ViewHeight() { return LocalRect(Logs().LogItemsField().GetNode()).Size().y; }

  // Counts active children only, since rows that went back to the pool may remain under the
  // content as inactive nodes.
  static int LiveRowCount() {
    int live = 0;
    Node& content = Logs().LogsContent().GetNode();
    for (int i = 0; i < content.ChildCount(); ++i) live += content.Child(i).IsActive();
    return live;
  }

  /// The rows are exactly those of the buffer's entries within the view and its band, each showing its entry.
  void ExpectRowsMatchTheBuffer() {
    const float y = Logs().LogsContent().Position().y;
    const float band = InGameConsoleLogsPanel::VIEW_BOUNDS_TOLERANCE;
    // A row belongs in the list when its top edge is inside the view widened by the band. With
    // rows of 100, a band of 50, a view of 400 and y at 730, the first is ceil(6.8) = 7 and the
    // last is ceil(11.8) = 12, so six rows are expected.
    const int from = std::max(0, static_cast<int>(std::ceil((y - band) / kRow)));
    // The cap at the last entry also covers an empty buffer: the end is then -1 and the expected
    // count comes out as 0.
    const int to = std::min(console.LogCount() - 1, static_cast<int>(std::ceil((y + ViewHeight() + band) / kRow)));
    const std::vector<InGameConsoleLogItem*>& rows = Logs().VisibleLogs();
    // This has to be an ASSERT: the loop below derives buffer indices from the row positions,
    // which means nothing if the count is off.
    ASSERT_EQ(static_cast<int>(rows.size()), std::max(0, to - from + 1)) << "at " << y;
    // Catches a row that was dropped from the visible list but left active on the screen.
    EXPECT_EQ(LiveRowCount(), static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
      const InGameConsoleLogItem& row = *rows[i];
      const int index = from + static_cast<int>(i);
      LogEntry entry;
      ASSERT_TRUE(console.TryGetLogItem(index, entry));
      // Rows must be in buffer order without gaps, since the i-th row is expected to show entry
      // from + i.
      EXPECT_EQ(row.CurrentLogIndex(), index);
      EXPECT_EQ(row.Behaviour().LogText.Text(), entry.condition);
      EXPECT_EQ(row.Behaviour().LogText.Style.color, InGameConsoleLogsPanel::ColorOf(entry.type));
      // Rows hang down from the top of the content, so entry 3 sits at three row heights below
      // zero.
      EXPECT_EQ(row.Behaviour().RectTransform.Position(), Vec2(0, -kRow * index));
    }
    EXPECT_EQ(Logs().LogsContent().Size.y, std::max(kRow * console.LogCount(), ViewHeight()));
  }

  InGameConsole& console;
};

// The fourth step repeats the first, which proves that the cycle wraps round after None.
TEST_F(ConsoleViewTest, TheCornerButtonCyclesNoneLogsAndCommands) {
  Allow();
  ASSERT_NE(View().Canvas(), nullptr);
  EXPECT_EQ(View().Canvas()->SortingOrder, InGameConsoleViewManager::kSortingOrder);
  Node& logs = Panel("~LogsPanel");
  Node& commands = Panel("~CommandsPanel");
  EXPECT_FALSE(logs.IsActive());
  EXPECT_FALSE(commands.IsActive());

  // Each entry gives the panel expected after one more tap, then whether the logs and the commands
  // are visible.
  const std::pair<ActivePanelTypes, std::pair<bool, bool>> cycle[] = {
      {ActivePanelTypes::Logs, {true, false}},
      {ActivePanelTypes::Commands, {false, true}},
      {ActivePanelTypes::None, {false, false}},
      {ActivePanelTypes::Logs, {true, false}},
  };
  for (const auto& [panel, shown] : cycle) {
    TapTheCornerButton();
    EXPECT_EQ(View().ActivePanel(), panel);
    EXPECT_EQ(logs.IsActive(), shown.first);
    EXPECT_EQ(commands.IsActive(), shown.second);
  }
}

// The screen is resized before Allow, so that the view is built at that size. The side of 135 is
// an eighth of 1080, the shorter side here, and the button touches the left and top edges.
TEST_F(ConsoleViewTest, TheButtonsSideFollowsTheScreensShorterSide) {
  Screen::FitTo(1080, 2400);
  Allow();
  const Node& button = View().SwitchingButton()->GetNode();
  EXPECT_EQ(LocalRect(button).Size(), Vec2(135, 135)) << "canvas units";
  const Rect screen = ScreenRect(button);
  EXPECT_NEAR(screen.min.x, 0, 0.01f);
  EXPECT_NEAR(screen.max.y, Screen::Height(), 0.01f);
  // The scale factor turns canvas units into screen pixels.
  EXPECT_NEAR(screen.Size().x, 135 * InGameConsoleViewManager::ScaleFactor(Screen::Size()), 0.01f);
}

class ConsoleViewAlertTest : public ConsoleViewTest, public testing::WithParamInterface<LogType> {};

// The plain error comes first and must leave the button faint, so the later change of colour can
// only come from the failure under test.
TEST_P(ConsoleViewAlertTest, TheButtonTurnsMagentaAfterAFailureWithNoPanelShown) {
  Allow();
  const Image& image = View().SwitchingButton()->GetNode().Get<Image>();
  console.Capture(LogType::Error, "an error is not a failure");
  RunFrames(2);
  EXPECT_EQ(image.Tint, Color(1, 1, 1, 0.05f));
  console.Capture(GetParam(), "it failed");
  RunFrames(2);
  EXPECT_EQ(image.Tint, Color(1, 0, 1, 1));
  EXPECT_EQ(View().ActivePanel(), ActivePanelTypes::None);
}

INSTANTIATE_TEST_SUITE_P(ExceptionAndAssert, ConsoleViewAlertTest,
                         testing::Values(LogType::Exception, LogType::Assert));

// Allow is not called here, so the queue has to be served before any identifier arrives.
TEST_F(ConsoleViewTest, ThePumpsRunWhatAnyThreadQueuesOnTheMainThread) {
  const std::thread::id main = std::this_thread::get_id();
  std::vector<std::thread::id> ranOn;
  int looped = 0;
  bool due = false;
  // The thread is joined before any frame runs, so everything is queued by then and the captured
  // locals are never touched by two threads at once.
  std::thread([&] {
    // Without a co_ keyword this lambda is a plain function, so it throws when it is called,
    // before any Routine exists. The work queued after it must still run.
    InGameConsoleViewManager::StartCoroutineOnMain([]() -> Routine { throw std::runtime_error("fails alone"); });
    InGameConsoleViewManager::StartCoroutineOnMain([&]() -> Routine {
      ranOn.push_back(std::this_thread::get_id());
      return []() -> Routine { co_return; }();
    });
    // The body clears the flag that its condition reads; otherwise it would start again as long as
    // the flag stayed set.
    InGameConsoleViewManager::StartLoopedCoroutineOnMain([&] { return due; },
                                                         [&]() -> Routine {
                                                           ++looped;
                                                           due = false;
                                                           return []() -> Routine { co_return; }();
                                                         });
  }).join();
  RunFrames(4);
  EXPECT_THAT(ranOn, testing::ElementsAre(main));
  EXPECT_EQ(TakeExceptions().size(), 1u);

  EXPECT_EQ(looped, 0);
  for (int time = 1; time <= 2; ++time) {
    due = true;
    RunFrames(2);
    EXPECT_EQ(looped, time) << "a fresh run each time the condition holds";
  }
}

TEST_F(ConsoleViewTest, TheLogsPanelShowsOnlyTheRowsNearTheViewAsItScrolls) {
  Allow();
  for (int i = 0; i < 100; ++i) Log::Info(fmt::format("line {}", i));
  Log::Warning("a warning");
  Log::Error("an error");
  Log::Exception(std::runtime_error("a failure"), "a test");
  // Takes away the exception that was logged on purpose just above.
  TakeExceptions();
  OpenTheLogs();
  ASSERT_EQ(console.LogCount(), 103);
  ExpectRowsMatchTheBuffer();
  EXPECT_EQ(Logs().FirstVisibleLogsIndex(), 0);
  // The limit depends on the height of the view and not on the 103 entries, so a list that built a
  // row for every entry would fail here.
  EXPECT_LE(Logs().VisibleLogs().size(), static_cast<size_t>((ViewHeight() + 128) / kRow + 2));

  // The colours are read before any drag, because scrolling may hand these row objects to other
  // entries.
  const auto& first = *Logs().VisibleLogs()[0];
  const auto& second = *Logs().VisibleLogs()[1];
  EXPECT_EQ(first.Behaviour().BackgroundImage.Tint, Color(0.1f, 0.1f, 0.1f, 1)) << "even";
  EXPECT_EQ(second.Behaviour().BackgroundImage.Tint, Color(0, 0, 0, 1)) << "odd";

  DragTheListBy(700);
  EXPECT_GT(*Logs().FirstVisibleLogsIndex(), 0);
  ExpectRowsMatchTheBuffer();
  DragTheListBy(5000);
  // With 103 entries the last index is 102, which is the exception; the error sits just above it
  // and must not be bold.
  EXPECT_EQ(Logs().LastVisibleLogsIndex(), 102);
  ExpectRowsMatchTheBuffer();
  const Label& last = Logs().VisibleLogs().back()->Behaviour().LogText;
  EXPECT_GT(last.Style.weight, 0) << "an exception is bold";
  EXPECT_EQ(Logs().VisibleLogs().end()[-2]->Behaviour().LogText.Style.weight, 0);
  DragTheListBy(-1500);
  ExpectRowsMatchTheBuffer();
}

TEST_F(ConsoleViewTest, TheListIsNeverShorterThanItsViewAndFollowsNewLines) {
  Allow();
  Log::Info("one");
  Log::Info("two");
  OpenTheLogs();
  ExpectRowsMatchTheBuffer();
  EXPECT_EQ(Logs().LogsContent().Size.y, ViewHeight());
  // Logged while the panel is open, so the list has to pick the line up without being opened
  // again.
  Log::Warning("three");
  RunFrames(2);
  ExpectRowsMatchTheBuffer();
  EXPECT_EQ(Logs().VisibleLogs().size(), 3u);
}

TEST_F(ConsoleViewTest, TappingARowShowsItsConditionInBoldAndItsStackTraceSmall) {
  Allow();
  Log::Info("first");
  // The first line becomes the condition and the rest the stack trace. The angle brackets and the
  // ampersand must be escaped in the details, or they would be read as markup.
  Log::Warning("Missing <icon> & sound\nat Kitchen.Load\nat Level.Start");
  OpenTheLogs();
  int gameTouches = 0;
  AddTouchSurface(Scene::AddNode("Game")).Pressed.Connect(canvas, [&](const PointerEvent&) { ++gameTouches; });
  const Node& row = Logs().VisibleLogs()[1]->Behaviour().GetNode();
  EXPECT_EQ(Logs().VisibleLogs()[1]->Behaviour().LogText.Text(), "Missing <icon> & sound");
  Tap(ScreenRect(row).Center());
  const RichLabel& details = Logs().DetailsText();
  EXPECT_EQ(details.Markup(),
            "<b>Missing &lt;icon&gt; &amp; sound</b>\n<small>at Kitchen.Load\nat Level.Start</small>");
  EXPECT_EQ(details.Style().color, InGameConsoleLogsPanel::ColorOf(LogType::Warning));
  EXPECT_EQ(details.Style().size, 75);
  const float textHeight = LocalRect(details.GetNode()).Size().y;
  // The font size is 75, so the condition and its two trace lines cannot fit in a height of 75.
  EXPECT_GT(textHeight, 75) << "the layout makes room for every line";

  Tap(ScreenRect(Logs().VisibleLogs()[0]->Behaviour().GetNode()).Center());
  EXPECT_EQ(details.Markup(), "<b>first</b>\n<small></small>");
  EXPECT_EQ(details.Style().color, InGameConsoleLogsPanel::ColorOf(LogType::Log));

  Tap(ScreenRect(Logs().LogDetailField().GetNode()).Center());
  // Covers the three taps so far: two on rows and one on the details.
  EXPECT_EQ(gameTouches, 0) << "touches on the panel stop at it";
  // Two taps lead from Logs through Commands to None, which hides the panel; the next tap lands on
  // the same spot as before.
  TapTheCornerButton();
  TapTheCornerButton();
  Tap(ScreenRect(Logs().LogDetailField().GetNode()).Center());
  EXPECT_EQ(gameTouches, 1) << "and reach the game once it is hidden";
}

// Lowering the limit shortens the buffer at the next line: the rows past its end go back to the pool, and the list
// shrinks to the entries that are left.
TEST_F(ConsoleViewTest, AFullBufferRebindsTheRowsAndALowerLimitTrimsTheList) {
  Allow();
  // The limit is static and would carry over into later tests, so the last line puts the default
  // back.
  InGameConsoleConfig::SetMaxTrackedLogCount(100);
  for (int i = 0; i < 100; ++i) Log::Info(fmt::format("line {}", i));
  OpenTheLogs();
  DragTheListBy(400);
  const float offset = Logs().LogItemsField().Offset().y;
  ASSERT_GT(offset, 0);

  Log::Info("line 100");
  RunFrames(2);
  EXPECT_EQ(Logs().LogsContent().Size.y, 100 * kRow) << "a full buffer neither grows";
  EXPECT_EQ(Logs().LogItemsField().Offset().y, offset) << "nor moves";
  ExpectRowsMatchTheBuffer();

  InGameConsoleConfig::SetMaxTrackedLogCount(5);
  Log::Info("line 101");
  RunFrames(2);
  ASSERT_EQ(console.LogCount(), 5);
  ExpectRowsMatchTheBuffer();
  EXPECT_EQ(Logs().VisibleLogs().size(), 5u);
  EXPECT_EQ(Logs().VisibleLogs().back()->Behaviour().LogText.Text(), "line 101");
  EXPECT_EQ(Logs().LogItemsField().Offset().y, 0);
  InGameConsoleConfig::SetMaxTrackedLogCount(InGameConsole::kDefaultMaxTrackedLogCount);
}

}  // namespace
}  // namespace zestivo::console
