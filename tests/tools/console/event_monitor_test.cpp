/*
 * Sends events the way the router forwards them and checks how the monitor window records,
 * filters, draws and forgets them. Send publishes an event, the open monitor stores it, and a test
 * reads it back either as the filtered list through Names or as the drawn labels through
 * DrawnText. Open must come before either of these, since there is no current monitor while the
 * window is closed. Changes to the drawn rows are read after frames have run.
 */
#include "tools/console/overlays/event_monitor.h"

#include "engine/core/time.h"
#include "engine/ui/touch_surface.h"
#include "sdk/core/quorvel_sdk.h"
#include "sdk/services/analytics/analytics_payloads.h"
#include "sdk/services/service_events.h"
#include "tests/tools/console/pointer_test.h"
#include "tools/console/overlays/debug_overlays.h"

namespace zestivo::console {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

/// The router's side: events that reach every platform, as it forwards them.
class EventMonitorTest : public PointerTest {
 protected:
  EventMonitorTest() { DebugOverlays::Install(); }

  static void Send(const std::string& name, Table parameters = {}) {
    sdk::QuorvelSDK::SendSDKEvent(
        sdk::events::kEventForAllPlatforms,
        Value::Record(sdk::ForwardedEvent{name, std::make_shared<Table>(std::move(parameters))}));
  }
  // Current is null while the monitor is closed, so this may be called only between Open and a
  // close.
  static EventMonitor& Monitor() { return *EventMonitor::Current(); }
  // Reads the filtered list itself, newest first, including events whose rows are scrolled out of
  // sight.
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& event : Monitor().Events().Filtered()) names.push_back(event->name);
    return names;
  }
  /// The text of the rows that are drawn, from the top.
  static std::vector<std::string> DrawnText() {
    std::vector<std::string> lines;
    for (const Node* row : Monitor().DrawnRows()) {
      for (const Label* label : row->FindAllInTree<Label>()) {
        // A row can hold labels that are switched off; their text is not on the screen and must
        // not count.
        if (label->GetNode().IsActive()) lines.push_back(label->Text());
      }
    }
    return lines;
  }
  /// A first tap on the field selects all its text, which the typing replaces.
  void Type(const std::string& filter) {
    TextField& field = *Scene::Root().FindDescendant("Filter Field")->Find<TextField>();
    Tap(ScreenRect(*Scene::Root().FindDescendant("Filter")).Center());
    Tap(*field.PressPoint());
    // Typing an empty string would leave the selected text in place, so clearing the filter takes
    // a Backspace.
    filter.empty() ? PointerRouter::PressKey(Key::Backspace) : PointerRouter::Type(filter);
    RunFrames();
  }

  void Open() {
    Debugging::ShowAnalyticEvents();
    RunFrames();
    ASSERT_TRUE(EventMonitor::Current());
  }
};

TEST_F(EventMonitorTest, ListsEventsNewestFirstWithTheirStampsAndParameters) {
  Open();
  // Stops one frame short, so that the next frame lands on 3725.5 seconds: one hour, two minutes
  // and 5.5 seconds, stamped 01:02:05 with the fraction dropped.
  clock.Advance(3725.5 - Time::UnscaledNow() - frameSeconds);
  RunFrames();
  Send("SDK_LevelStart", {{"LevelIndex", 3}, {"LevelTag", nullptr}});
  Send("AD_INT_OPP");
  RunFrames();
  EXPECT_THAT(DrawnText(),
              ElementsAre("AD_INT_OPP [01:02:05]", "SDK_LevelStart [01:02:05]", "LevelIndex :", "3", "LevelTag :", ""));
  EXPECT_EQ(MonitoredEvent::Stamp(59.99), "00:00:59");
  // Hours do not wrap at a day and may take three digits: 360000 / 3600 = 100.
  EXPECT_EQ(MonitoredEvent::Stamp(360000), "100:00:00");
}

TEST_F(EventMonitorTest, FiltersByName) {
  Open();
  for (const char* name : {"AD_INT_OPP", "SDK_LevelStart", "AD_INT_GOPP"}) Send(name);
  Type("AD_");
  EXPECT_THAT(Names(), ElementsAre("AD_INT_GOPP", "AD_INT_OPP"));
  // Sent while the filter is on: the match joins the list at once, and the other is kept and
  // appears when the filter is cleared.
  Send("AD_INT_MOPP");
  Send("SDK_APP_WENT_BG");
  RunFrames();
  EXPECT_THAT(Names(), ElementsAre("AD_INT_MOPP", "AD_INT_GOPP", "AD_INT_OPP"));
  EXPECT_THAT(DrawnText(), ElementsAre(testing::StartsWith("AD_INT_MOPP"), testing::StartsWith("AD_INT_GOPP"),
                                       testing::StartsWith("AD_INT_OPP")));
  Type("");
  EXPECT_THAT(Names(), ElementsAre("SDK_APP_WENT_BG", "AD_INT_MOPP", "AD_INT_GOPP", "SDK_LevelStart", "AD_INT_OPP"));
}

// However long it stays open, it keeps the latest 500 and draws only the rows that its list shows.
TEST_F(EventMonitorTest, KeepsTheLatestFiveHundredAndDrawsOnlyWhatShows) {
  Open();
  // The filter is on during the flood, so the filtered list must be trimmed together with the full
  // one: E7 has to go while E1507 stays.
  Type("7");
  for (int i = 0; i < 2000; ++i) Send(fmt::format("E{}", i), {{"i", i}});
  RunFrames();
  EXPECT_THAT(Monitor().Events().Shown(), SizeIs(MonitoredEvents::kMostEvents));
  // Of E0 to E1999 the latest 500 start at E1500, which is last because the newest come first.
  EXPECT_EQ(Monitor().Events().Shown().back()->name, "E1500");
  for (const auto& event : Monitor().Events().Filtered()) {
    EXPECT_GE(std::stoi(event->name.substr(1)), 1500) << event->name;
  }
  const size_t drawn = Monitor().DrawnRows().size();
  EXPECT_GT(drawn, 3u);
  EXPECT_LT(drawn, 40u);

  // A drag down the list brings later rows into the same few.
  const Rect list = ScreenRect(*Scene::Root().FindDescendant("Events"));
  const std::vector<std::string> before = DrawnText();
  Press(list.Center());
  for (int step = 1; step <= 10; ++step) Drag(list.Center() + Vec2(0, 40 * step));
  Release(list.Center() + Vec2(0, 400));
  RunFrames(60);
  EXPECT_NE(DrawnText(), before);
  // A scrolled list can cut a row at both its top and bottom edge, so one more row than before is
  // allowed.
  EXPECT_LE(Monitor().DrawnRows().size(), drawn + 1);
}

TEST_F(EventMonitorTest, MovesHidesShowsAndCloses) {
  std::vector<std::string> gameTouches;
  AddTouchSurface(Scene::AddNode("Game")).Pressed.Connect([&](const PointerEvent&) { gameTouches.push_back("game"); });
  Open();
  const Vec2 title = ScreenRect(*Scene::Root().FindDescendant("TitleBar")).Center();
  const Vec2 place = ScreenPosition(Monitor().Window().GetNode());
  Press(title);
  Drag(title + Vec2(0, -200));
  Release(title + Vec2(0, -200));
  EXPECT_EQ(ScreenPosition(Monitor().Window().GetNode()), place + Vec2(0, -200));
  // The same point is tapped again after "Hide", so the two results differ only by whether the
  // monitor is showing.
  Tap(Vec2(540, 60));
  EXPECT_THAT(gameTouches, IsEmpty()) << "the game took a touch under the monitor";

  Tap("Hide");
  EXPECT_TRUE(Monitor().IsHidden());
  EXPECT_FALSE(Monitor().Window().IsOpen());
  Tap(Vec2(540, 60));
  EXPECT_THAT(gameTouches, ElementsAre("game"));
  Debugging::ShowAnalyticEvents();  // open already: nothing happens
  Tap("Show");
  EXPECT_TRUE(Monitor().Window().IsOpen());
  // Hiding keeps the dragged position; the window does not return to where it first opened.
  EXPECT_EQ(ScreenPosition(Monitor().Window().GetNode()), place + Vec2(0, -200));

  // One event arrives before the close and another after it. The reopened monitor must list
  // neither, so closing discards the history and nothing is recorded while closed.
  Send("SDK_LevelStart");
  Tap("Close");
  RunFrames();
  EXPECT_FALSE(EventMonitor::Current());
  EXPECT_FALSE(Scene::Root().FindDescendant("~BlockerCanvas"));
  EXPECT_FALSE(Scene::Root().FindDescendant("~OnGUIDrawer#Events Window"));
  Send("SDK_LevelComplete");
  Open();
  EXPECT_THAT(Names(), IsEmpty());
}

// "☀" steps the background's alpha and "T" the text's; "T↓" and "T↑" change the text's size while they are held,
// and no size goes below 1.
TEST_F(EventMonitorTest, TheLookButtons) {
  Open();
  std::vector<float> alphas;
  for (int i = 0; i < 4; ++i) {
    Tap("☀");
    alphas.push_back(Monitor().BackgroundAlpha());
  }
  // Steps go by a quarter and wrap from 1 to 0.25, so the background never becomes fully
  // transparent.
  EXPECT_THAT(alphas, ElementsAre(testing::FloatNear(1, 1e-4f), testing::FloatNear(0.25f, 1e-4f),
                                  testing::FloatNear(0.5f, 1e-4f), testing::FloatNear(0.75f, 1e-4f)));
  Tap("T");
  EXPECT_NEAR(Monitor().TextAlpha(), 0.25f, 1e-4f);

  const Vec2 smaller = *Button::FindPressable("T↓")->PressPoint();
  Press(smaller);
  RunFrames(9);
  Release(smaller);
  // The press and the nine frames make ten steps of one, so 32 becomes 22.
  EXPECT_EQ(Monitor().Sizes().bigBold, 32 - 10);
  const Vec2 larger = *Button::FindPressable("T↑")->PressPoint();
  Press(larger);
  RunFrames(4);
  Release(larger);
  // The sizes move together: 24 lost ten steps above and gains five here, one for the press and
  // four for the frames, which gives 19.
  EXPECT_EQ(Monitor().Sizes().normal, 24 - 10 + 5);
  Press(smaller);
  // Far more steps than either size has left, so both must stop at 1.
  RunFrames(100);
  Release(smaller);
  EXPECT_EQ(Monitor().Sizes().bigBold, 1);
  EXPECT_EQ(Monitor().Sizes().normal, 1);
  Send("SDK_LevelStart", {{"LevelIndex", 3}});
  RunFrames();
  // Rows must still be drawn at the smallest size: the event's title, the parameter's name and its
  // value.
  EXPECT_THAT(DrawnText(), SizeIs(3));
}

}  // namespace
}  // namespace zestivo::console
