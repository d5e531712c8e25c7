/*
 * Shows the developer console over the pepper scene, filled with a fixed set of log lines.
 * `BuildConsole` starts the console, identifies the tester and adds a `ConsolePose`, whose routine
 * does the rest over several frames: it waits for the console's canvas, captures the lines,
 * presses the corner button, and taps one row if details were asked for. The steps depend on each
 * other, since rows can be tapped only after the lines are in and the panel is open.
 */
#include "tools/gallery/console_logs_exhibits.h"

#include "engine/ui/button.h"
#include "tools/console/core/console_start_up.h"
#include "tools/console/core/sha256.h"
#include "tools/console/views/in_game_console_view_manager.h"
#include "tools/console/views/logs_panel.h"
#include "tools/gallery/art_exhibits.h"

namespace zestivo::gallery {
namespace {

using console::LogType;

// Used twice: hashed in the list given to `StartInGameConsole`, and plain in the call to
// `OnIdentifier`. Taking both from one constant keeps them matching.
constexpr const char* kTesterId = "3f9c2a10-7d4e-4b8a-9e61-5a2f0c8d1b77";
/// The row whose details are shown.
constexpr int kTappedRow = 11;

struct Line {
  LogType type;
  const char* text;
};

// Counted from 0, entry 11 is the exception with its three "at" lines, the one `kTappedRow` points
// to. Adding or removing a line above it means changing that number too.
constexpr Line kLines[] = {
    {LogType::Log, "Consent accepted, starting the services"},
    {LogType::Log, "Attribution started: installation 3f9c2a10"},
    {LogType::Log, "Remote configuration fetched in 0.42 s"},
    {LogType::Warning, "Interstitial gap is 0 s, using the default of 30 s"},
    {LogType::Log, "Level 12 started: Chop The Peppers (variant 2)"},
    {LogType::Log, "Banner loaded: 320x50 in 0.8 s"},
    {LogType::Log, "First touch after 1.9 s"},
    {LogType::Warning, "Atlas \"props\" is 94% full"},
    {LogType::Log, "Combo x3, +45 coins"},
    {LogType::Error, "Rewarded ad failed to load: no fill (code 204)"},
    {LogType::Log, "Retrying the rewarded ad in 8 s"},
    {LogType::Exception,
     "std::out_of_range: tool slot 7 is past the last of 6 (in a routine)\n"
     "at ToolItems::Select (tool_items.cpp:214)\n"
     "at ToolStore::OnSlotTapped (tool_store.cpp:88)\n"
     "at Button::OnPointerClick (button.cpp:41)"},
    {LogType::Log, "Level 12 won: 3 stars, 212 coins"},
    {LogType::Log, "Saved progress: level 13, 1480 coins"},
    {LogType::Assert,
     "Assertion failed: the wheel has 8 slices, not 7\n"
     "at Wheel::Build (wheel.cpp:57)\n"
     "at WheelLevel::OnEnable (wheel_level.cpp:30)"},
    {LogType::Log, "Wheel of fortune opened"},
    {LogType::Log, "Wheel stopped on slice 3: 2 keys"},
    {LogType::Warning, "Chest room: key count 4 is above the 3 slots"},
    {LogType::Log, "Chest room closed with 250 coins"},
    {LogType::Log, "Interstitial shown after level 13"},
    {LogType::Error, "Could not reach the country lookup: timed out after 5 s"},
    {LogType::Log, "Level 13 started: Roll The Pepper (variant 0)"},
    {LogType::Log, "Pepper rolled 38 m"},
    {LogType::Warning, "Frame took 41 ms while the level loaded"},
    {LogType::Log, "Checkpoint 2 reached"},
    {LogType::Log, "Level 13 lost at 61 m: second chance offered"},
    {LogType::Log, "Second chance taken with a rewarded ad"},
    {LogType::Log, "Level 13 won: 2 stars, 160 coins"},
    {LogType::Error, "Analytics event \"level_win\" dropped: queue full (500)"},
    {LogType::Log, "Saved progress: level 14, 1640 coins"},
    {LogType::Log, "Level 14 started: Sort The Crates (variant 1)"},
    {LogType::Log, "Crate 4 sorted in 1.2 s"},
    {LogType::Warning, "Sound \"crate_drop\" played 9 times in one frame"},
    {LogType::Log, "Crate 5 sorted in 0.9 s"},
};

/// Opens the logs panel once the console is built, and taps a row when asked to.
class ConsolePose final : public Component {
 public:
  struct Settings {
    // False ends with the list showing; true goes on to tap `kTappedRow`.
    bool details = false;
  };

  explicit ConsolePose(Settings settings) : _settings(settings) {}

 private:
  void OnStart() override { StartRoutine(Pose(_settings.details)); }

  // Static, with the flag passed by value: the coroutine keeps its own copy and never touches the
  // component.
  static Routine Pose(bool details) {
    // The canvas is the sign that the view exists; `Instance()` and its button are used only after
    // this.
    co_await Until([] { return console::InGameConsoleViewManager::Canvas() != nullptr; });
    // Logged once the view is up, so that the exception marks the corner button.
    for (const Line& line : kLines) console::InGameConsole::Instance()->Capture(line.type, line.text);
    console::InGameConsoleView& view = console::InGameConsoleViewManager::Instance();
    // Raises the button's own signal, so the panel opens by the same handlers as for a real press.
    view.SwitchingButton()->Clicked.Raise();
    // Leaves two frames between the press and the reading of the visible rows.
    co_await NextFrame();
    co_await NextFrame();
    if (!details) co_return;
    // Looks through the visible rows alone. If the wanted index is not among them nothing is
    // tapped, and the panel stays on its list.
    for (console::InGameConsoleLogItem* row : view.LogsPanel()->VisibleLogs()) {
      if (row->CurrentLogIndex() == kTappedRow)
        console::InGameConsoleLogItem::LogItemClicked.Raise(row->Behaviour().Log());
    }
  }

  Settings _settings;
};

void BuildConsole(Node& stage, bool details) {
  // Gives the console a scene to lie over; it brings no camera, so the gallery's usual view
  // applies.
  BuildPeppers(stage);
  console::InGameConsole& console =
      console::StartInGameConsole([] { return std::vector<std::string>{console::Sha256(kTesterId)}; });
  // A tester who wants every line after the first failure, too.
  console::InGameConsoleConfig::SetStopAfterAnyException(false);
  // Comes after the start, which supplies both the console and the list of hashes.
  console.OnIdentifier(kTesterId);
  // The pose can be added straight away, because its routine waits for the canvas by itself.
  stage.Add<ConsolePose>(ConsolePose::Settings{.details = details});
}

}  // namespace

void BuildConsoleLogs(Node& stage) { BuildConsole(stage, false); }

void BuildConsoleLogDetails(Node& stage) { BuildConsole(stage, true); }

}  // namespace zestivo::gallery
