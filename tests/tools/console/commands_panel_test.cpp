/*
 * Drives the commands panel through taps and typed keys, and checks what the rows show and what
 * the commands do. Build installs a table of modules, creates the panel and runs frames until its
 * rows exist; Open also shows it. Row finds a row by its label, Press and Control scroll it into
 * view and reach its controls, and Texts, Captions and Warning read the outcome. One table is the
 * program's own, and the other, Fixtures, covers shapes that it lacks over the static values in
 * Held. The last fixture also starts the kit on local back ends, so that each system command can
 * really run.
 */
#include "tools/console/views/commands_panel.h"

#include "engine/core/screen.h"
#include "engine/platform/clipboard.h"
#include "engine/ui/dialog.h"
#include "engine/ui/image.h"
#include "sdk/backends/local/local_backends.h"
#include "sdk/core/user_data.h"
#include "sdk/services/data_keys.h"
#include "sdk/services/kit_start_up.h"
#include "tests/engine/ui/ui_test.h"
#include "tests/support/temporary_folder.h"
#include "tools/console/core/console_commands.h"
#include "tools/console/core/in_game_console.h"
#include "tools/console/core/in_game_console_config.h"
#include "tools/console/debugging/debugging.h"
#include "tools/console/popups/in_game_popups.h"

namespace zestivo::console {
namespace {

using Panel = InGameConsoleCommandsPanel;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

/// The commands panel under a canvas of its own, driven as a tester drives it: through the pointer.
class CommandsPanelTest : public UiTest {
 protected:
  /// The table as the program fills it.
  static std::vector<CommandModule> SystemTable() { return {ConsoleCommands(), Debugging::Commands()}; }

  // Returns the panel still hidden, which lets a test see what happens before the first showing.
  // If 400 frames are not enough it returns anyway, and the next search for a row that was not
  // built throws. The system table needs at least 49 frames.
  Panel& Build(std::vector<CommandModule> modules = SystemTable()) {
    // The table has to be set first, so that the panel builds its rows from these modules.
    CommandTable::Set(std::move(modules));
    Panel& panel = Panel::InitializePanel(canvas);
    for (int frame = 0; frame < 400 && !Panel::AreRowsBuilt(); ++frame) RunFrames();
    return panel;
  }
  Panel& Open(std::vector<CommandModule> modules = SystemTable()) {
    Panel& panel = Build(std::move(modules));
    Show();
    return panel;
  }
  static void Show() { Panel::Instance()->GetNode().SetActive(true); }
  static void Hide() { Panel::Instance()->GetNode().SetActive(false); }

  // Expects the label in the row's first child, and gives an empty string for a row that has no
  // children or no label yet.
  static std::string LabelOf(const Node& row) {
    const RichLabel* label = row.ChildCount() ? row.Child(0).Find<RichLabel>() : nullptr;
    return label ? label->PlainText() : "";
  }
  static std::vector<Node*> Rows() {
    std::vector<Node*> rows;
    // Headings are children of the same content node, so rows are told apart by node name. They
    // keep their order on screen.
    for (Node* child : Panel::Instance()->CommandsContent().Children()) {
      if (child->Name() == "~commandPanelVContainer") rows.push_back(child);
    }
    return rows;
  }
  static Node& Row(std::string_view label) {
    for (Node* row : Rows()) {
      const std::string text = LabelOf(*row);
      // Accepts the label alone or followed by a kind, so "Incr Res" finds "Incr Res [METHOD]".
      // The " [" keeps a label from matching a longer one that merely begins with it.
      if (text == label || text.starts_with(std::string(label) + " [")) return *row;
    }
    throw std::runtime_error("No row " + std::string(label));
  }

  /// Scrolls the row near the top of the view, as a finger would.
  void Reveal(Node& row) {
    ScrollView& scroll = Panel::Instance()->ScrollCommandItemsField();
    // Puts the row's top 200 below the top of the view. With the offset at 0, the view's top at
    // 1000 and the row's top at 300, the new offset is 0 + 1000 - 300 - 200 = 500, which lifts the
    // row's top to 800. The frame that follows lets the move take effect before a press point is
    // asked for.
    scroll.SetOffset({0, scroll.Offset().y + ScreenRect(scroll.GetNode()).max.y - ScreenRect(row).max.y - 200});
    RunFrames();
  }
  /// The `nth` control of that type in the row, revealed.
  template <class T>
  T& Control(Node& row, size_t nth = 0) {
    Reveal(row);
    const std::vector<T*> all = row.FindAllInTree<T>();
    // Throws instead of using ASSERT, which needs a function returning void and could not give
    // back a reference.
    if (nth >= all.size()) throw std::runtime_error("Too few controls in " + LabelOf(row));
    return *all[nth];
  }
  void TapOn(const Component& control) {
    const std::optional<Vec2> point = control.GetNode().Get<Button>().PressPoint();
    // A control that cannot be pressed fails here with its path. The ASSERT leaves only TapOn, so
    // the calling test goes on.
    ASSERT_TRUE(point) << control.GetNode().Path();
    Tap(*point);
  }
  /// Presses the `nth` button with that caption in the row.
  void Press(std::string_view label, std::string_view caption, size_t nth = 0) {
    Node& row = Row(label);
    Reveal(row);
    for (Button* button : row.FindAllInTree<Button>()) {
      // The count goes down only on a matching caption, because && skips nth-- for the others. A
      // toggle's caption is its value, so each press can change which button a given nth means.
      if (button->Caption() == caption && nth-- == 0) return TapOn(*button);
    }
    FAIL() << "No button " << caption << " in " << label;
  }
  void TypeInto(TextField& field, const std::string& text) {
    // The tap gives the field focus, without which the keys would go elsewhere. The tests rely on
    // typing to replace the old text: "1,5" typed into a field showing "0.5" must read as 1.5.
    Tap(ScreenRect(field.GetNode()).Center());
    ASSERT_TRUE(field.IsFocused());
    PointerRouter::Type(text);
    RunFrames();
    PointerRouter::PressKey(Key::Enter);
    RunFrames();
  }
  void Choose(Dropdown& dropdown, std::string_view option) {
    TapOn(dropdown);
    ASSERT_TRUE(dropdown.IsOpen());
    // The option is searched for by caption alone, so the list must be open and no other pressable
    // button should carry the same caption.
    const Button* button = Button::FindPressable(option);
    ASSERT_NE(button, nullptr) << option;
    Tap(*button->PressPoint());
  }

  /// The captions of the row's buttons, and the texts of its lines, in order.
  static std::vector<std::string> Captions(Node& row) {
    std::vector<std::string> captions;
    for (const Button* button : row.FindAllInTree<Button>()) {
      // A dropdown and a toggle count as buttons too, so their current values appear among the
      // captions.
      captions.push_back(button->GetNode().FindInTree<Label>()->Text());
    }
    return captions;
  }
  static std::vector<std::string> Texts(Node& row) {
    std::vector<std::string> texts;
    for (const RichLabel* text : row.FindAllInTree<RichLabel>()) texts.push_back(text->PlainText());
    // The row must already have its label, since erasing from an empty vector is undefined.
    texts.erase(texts.begin());  // the row's label
    return texts;
  }
  static std::string Warning(Node& row) {
    const Node* warning = row.FindDescendant("~commandPanelWarning");
    // A hidden warning reads the same as none at all, so a test can expect "" after a call that
    // succeeds.
    return warning && warning->IsActive() ? warning->Get<RichLabel>().PlainText() : "";
  }

  TemporaryDataFolder folder;
};

TEST_F(CommandsPanelTest, BuildsTheTablesRowsGroupByGroupAFewNodesAFrame) {
  const int nodesBefore = static_cast<int>(canvas.FindAllInTree<Widget>().size());
  CommandTable::Set(SystemTable());
  Panel& panel = Panel::InitializePanel(canvas);
  EXPECT_FALSE(panel.GetNode().IsActive());
  EXPECT_EQ(panel.GetNode().Name(), "~CommandsPanel");
  // One heading, one row with its label, or one row's lines a frame: 1 + 2n frames for a group of n.
  int frames = 0;
  for (; !Panel::AreRowsBuilt(); ++frames) {
    // Each frame is measured by itself, so a frame that built many rows at once would fail even if
    // the total were right. The sizes are unsigned: a frame that removed widgets would wrap to a
    // huge number and fail as well.
    const size_t before = panel.CommandsContent().FindAllInTree<Widget>().size();
    RunFrames();
    ASSERT_LE(panel.CommandsContent().FindAllInTree<Widget>().size() - before, 40u) << "frame " << frames;
  }
  // Nine headings take a frame each and the twenty rows take two each, so 9 + 2 * 20 = 49 frames
  // is the least.
  EXPECT_GE(frames, 9 + 2 * 20);

  std::vector<std::string> headings;
  for (Node* child : panel.CommandsContent().Children()) {
    if (child->Name() == "~groupHeading") headings.push_back(child->Child(0).Get<RichLabel>().PlainText());
  }
  EXPECT_THAT(headings,
              ElementsAre("In Game Console", "RESOLUTION", "SDK CONFIG", "MEDIATION DEBUGGING", "ANALYTICS DEBUGGING",
                          "TIMING DEBUGGING", "PERFORMANCE DEBUGGING", "USER DATA", "APP INFO"));

  std::vector<std::string> labels;
  std::vector<Color> backgrounds;
  for (Node* row : Rows()) {
    labels.push_back(LabelOf(*row));
    backgrounds.push_back(row->Get<Image>().Tint);
  }
  EXPECT_THAT(labels, ElementsAreArray<std::string>({"Set Tracking Log Types [METHOD]",
                                                     "Set Buffered Log Count [METHOD]",
                                                     "Stop Tracking After An Exception [PROPERTY]",
                                                     "Incr Res [METHOD]",
                                                     "Decr Res [METHOD]",
                                                     "CurrentResolution [PROPERTY]",
                                                     "Show Config Values [METHOD]",
                                                     "Copy User Id [METHOD]",
                                                     "Mediation Validator [METHOD]",
                                                     "Show Mediation Debugger [METHOD]",
                                                     "AreBannerAdsEnabled [PROPERTY]",
                                                     "AreInterstitialAdsEnabled [PROPERTY]",
                                                     "Show Analytic Events [METHOD]",
                                                     "Event Analytics Log Level [METHOD]",
                                                     "CrashReport-FakeCrash [METHOD]",
                                                     "Toggle TimeScale Display [METHOD]",
                                                     "Toggle FPS Counter [METHOD]",
                                                     "Delete User Data [METHOD]",
                                                     "Show Git Heads [METHOD]",
                                                     "Version"}));
  // The two backgrounds alternate over all the rows, across the headings.
  for (size_t i = 0; i < backgrounds.size(); ++i) {
    // The index runs on from group to group. "Incr Res" is the first row under RESOLUTION but the
    // fourth overall, so i is 3 and it gets the odd colour.
    EXPECT_EQ(backgrounds[i], i % 2 ? Panel::_containerOddBGColor : Panel::_containerEvenBGColor) << labels[i];
  }

  // A method without parameters has an empty parameter table above its button; a get-only property no setter line.
  const Node* table = Row("Incr Res").FindDescendant("~commandPanelGContainer");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->ChildCount(), 0);
  EXPECT_THAT(Captions(Row("Incr Res")), ElementsAre("Call"));
  EXPECT_THAT(Captions(Row("CurrentResolution")), ElementsAre("Call Getter"));
  EXPECT_THAT(Texts(Row("CurrentResolution")), ElementsAre("get result: *Not Called Yet*"));
  EXPECT_THAT(Captions(Row("Version")), testing::IsEmpty());

  // A second call gives the same panel and builds nothing.
  const size_t nodes = canvas.FindAllInTree<Widget>().size();
  // Comparing addresses shows that it is the same panel, and the 60 frames give any second build
  // time to show up in the widget count.
  EXPECT_EQ(&Panel::InitializePanel(canvas), &panel);
  RunFrames(60);
  EXPECT_EQ(canvas.FindAllInTree<Widget>().size(), nodes);
  EXPECT_GT(static_cast<int>(nodes), nodesBefore);
}

TEST_F(CommandsPanelTest, SetsTheTrackedLogTypesWithItsFiveToggles) {
  Open();
  std::vector<LogTypeSet> sets;
  InGameConsoleConfig::LogTypeHandlingIsChanged.Connect(canvas, [&](LogTypeSet set) { sets.push_back(set); });
  Node& row = Row("Set Tracking Log Types");
  const Node& table = *row.FindDescendant("~commandPanelGContainer");
  std::vector<std::string> cells;
  // Cells alternate between a parameter's name and its control, so five parameters make ten texts.
  for (const Node* cell : table.Children()) {
    cells.push_back(cell->FindInTree<Label>()->Text());
  }
  EXPECT_THAT(cells, ElementsAre("trackError:", "False", "trackAssert:", "False", "trackWarning:", "False",
                                 "trackLog:", "False", "trackException:", "True"));

  Press("Set Tracking Log Types", "False", 0);  // trackError
  Press("Set Tracking Log Types", "False", 2);  // trackLog, now the third that reads "False"
  Press("Set Tracking Log Types", "True", 2);   // trackException
  Press("Set Tracking Log Types", "True", 0);   // trackError again
  Press("Set Tracking Log Types", "False", 0);  // and back
  Press("Set Tracking Log Types", "Call");
  // Five presses on toggles raise no event; only "Call" sends the set, once. Error was switched
  // on, off and on again, Log on and Exception off, which leaves Error and Log.
  EXPECT_THAT(sets, ElementsAre(Bit(LogType::Error) | Bit(LogType::Log)));
}

TEST_F(CommandsPanelTest, ANumberThatDoesNotReadIsAWarningInItsRowAndTheCaptureGoesOn) {
  InGameConsole console([] { return std::vector<std::string>{}; });
  Open();
  std::vector<int> limits;
  InGameConsoleConfig::MaxTrackedLogCountIsChanged.Connect(canvas, [&](int limit) { limits.push_back(limit); });
  Node& row = Row("Set Buffered Log Count");
  // Taken before the refused calls, to show later that they were logged without counting as
  // exceptions. That matters because the console stops tracking after an exception unless told
  // otherwise.
  const int exceptions = Log::ExceptionCount();

  // Nothing typed: there is no number to call with.
  Press("Set Buffered Log Count", "Call");
  EXPECT_EQ(Warning(row), "Not called: maxTrackedLogCount: a value is needed");
  EXPECT_TRUE(WasLogged("Not called \"Set Buffered Log Count [METHOD]\": maxTrackedLogCount: a value is needed"));
  // The largest 32-bit integer is 2147483647, so this number is well formed but too big and takes
  // a different path from an empty field.
  TypeInto(Control<TextField>(row), "99999999999");
  Press("Set Buffered Log Count", "Call");
  EXPECT_EQ(Warning(row), "Not called: maxTrackedLogCount: \"99999999999\" is out of range for a 32-bit integer");
  EXPECT_TRUE(limits.empty());
  EXPECT_EQ(Log::ExceptionCount(), exceptions);
  console.RunMainThreadWork();
  EXPECT_TRUE(console.IsAttached());

  TypeInto(Control<TextField>(row), "300");
  Press("Set Buffered Log Count", "Call");
  EXPECT_THAT(limits, ElementsAre(300));
  // A call that succeeds must also clear the warning left by the refused one.
  EXPECT_EQ(Warning(row), "");
  Log::Info("still captured");
  LogEntry last;
  ASSERT_TRUE(console.TryGetLogItem(console.LogCount() - 1, last));
  EXPECT_EQ(last.condition, "still captured");
}

TEST_F(CommandsPanelTest, CallsAPropertysGetterAndSetter) {
  InGameConsole console([] { return std::vector<std::string>{}; });
  Open();
  Node& row = Row("Stop Tracking After An Exception");
  // The "False" is the setter's own toggle at its starting value, not the property's value, which
  // the getter then reports as True.
  EXPECT_THAT(Captions(row), ElementsAre("Call Getter", "Call Setter", "False"));
  Press("Stop Tracking After An Exception", "Call Getter");
  EXPECT_THAT(Texts(row), ElementsAre("get result: True"));
  // The toggle is left alone, so the setter passes False.
  Press("Stop Tracking After An Exception", "Call Setter");
  EXPECT_FALSE(InGameConsole::StopAfterAnyException());
  Press("Stop Tracking After An Exception", "Call Getter");
  EXPECT_THAT(Texts(row), ElementsAre("get result: False"));
}

/// Commands of every shape that the system's own table lacks, over values that the test owns.
struct Held {
  static inline bool flag = false;
  static inline int32_t whole = 0;
  static inline double real = 0.5;
  static inline std::string text = "mild";
  // An index into Colours(), so 1 is Yellow.
  static inline int32_t colour = 1;
  static inline int shown = 0;
  static inline int framed = 0;
  static inline std::vector<Value> arguments;
};

// The position of a name is the value stored and passed: Red is 0, Yellow 1 and Green 2.
ValueType Colours() { return {ValueType::Enumeration, {"Red", "Yellow", "Green"}}; }

template <class T>
CommandDeclaration FieldCommand(std::string label, ValueType type, T& held) {
  // The closures keep a reference to the held value and use it after this function has returned,
  // so it must outlive the panel. The statics in Held do.
  return {.kind = CommandDeclaration::Kind::Field, .label = std::move(label), .group = "FIELDS", .bind = [type, &held] {
            return Binding(FieldBinding{.type = type,
                                        .read = [&held] { return Value(held); },
                                        .write = [&held](const Value& value) { held = value.As<T>(); }});
          }};
}

CommandModule Fixtures() {
  // One parameter for each type the editors must handle, some with defaults and some without. The
  // array is local, so the bind of "Mix" carries its own vector copy.
  const Parameter parameters[] = {
      {.name = "u", .type = {ValueType::UInt32}},
      {.name = "l", .type = {ValueType::Int64}},
      {.name = "f", .type = {ValueType::Float}},
      {.name = "d", .type = {ValueType::Double}, .defaultValue = 2.5},
      {.name = "s", .type = {ValueType::Text}, .defaultValue = "hot"},
      {.name = "c", .type = Colours()},
      {.name = "b", .type = {ValueType::Bool}, .defaultValue = true},
      {.name = "o", .type = {ValueType::Other}},
  };
  // Sets exactly one of the two update flags: on each showing when onEnable is true, on each frame
  // otherwise.
  const auto autoCall = [](std::string label, bool onEnable, std::function<Value()> get) {
    return CommandDeclaration{
        .kind = CommandDeclaration::Kind::AutoCallProperty,
        .label = std::move(label),
        .group = "VALUES",
        .updateOnUpdate = !onEnable,
        .updateOnEnable = onEnable,
        .bind = [get] { return Binding(PropertyBinding{.type = {ValueType::Text}, .get = get}); }};
  };
  return {
      .name = "Fixtures",
      .commands = {
          FieldCommand("Flag", {ValueType::Bool}, Held::flag),
          FieldCommand("Whole", {ValueType::Int32}, Held::whole),
          FieldCommand("Real", {ValueType::Double}, Held::real),
          FieldCommand("Text", {ValueType::Text}, Held::text),
          FieldCommand("Colour", Colours(), Held::colour),
          {.kind = CommandDeclaration::Kind::Method,
           .label = "Mix",
           .group = "VALUES",
           .bind =
               [parameters = std::vector<Parameter>(std::begin(parameters), std::end(parameters))] {
                 return Binding(MethodBinding{.parameters = parameters, .invoke = [](const std::vector<Value>& values) {
                                                // Keeps the arguments for the test to compare. An
                                                // empty list afterwards means that nothing was
                                                // called, as the test clears it first.
                                                Held::arguments = values;
                                                return Value();
                                              }});
               }},
          PropertyCommand("Nothing", "VALUES", {.type = {ValueType::Text}, .get = [] { return Value(); }}),
          PropertyCommand("Write Only", "VALUES",
                          {.type = {ValueType::Int32}, .set = [](const Value& v) { Held::whole = v.As<int32_t>(); }}),
          autoCall("On Showing", true, [] { return Value(++Held::shown); }),
          autoCall("Every Frame", false, [] { return Value(++Held::framed); }),
          autoCall("Nothing Shown", true, [] { return Value(); }),
      }};
}

TEST_F(CommandsPanelTest, FieldEditorsFetchAndSetEveryTypeAndReadACommaAsAPoint) {
  Open({Fixtures()});
  // Each editor starts from the field's value.
  EXPECT_EQ(Control<TextField>(Row("Real")).Text(), "0.5");
  EXPECT_THAT(Captions(Row("Colour")), ElementsAre("Fetch", "Yellow", "Set"));

  // Pressing the toggle changes only the editor. The field is written when "Set" is pressed, and
  // the same holds for the rows below.
  Press("Flag", "False");
  Press("Flag", "Set");
  TypeInto(Control<TextField>(Row("Whole")), "-42");
  Press("Whole", "Set");
  TypeInto(Control<TextField>(Row("Real")), "1,5");
  Press("Real", "Set");
  TypeInto(Control<TextField>(Row("Text")), "  extra hot ");
  Press("Text", "Set");
  Choose(Control<Dropdown>(Row("Colour")), "Green");
  Press("Colour", "Set");
  EXPECT_TRUE(Held::flag);
  EXPECT_EQ(Held::whole, -42);
  EXPECT_EQ(Held::real, 1.5);
  EXPECT_EQ(Held::text, "  extra hot ");
  EXPECT_EQ(Held::colour, 2);

  // Changes the fields behind the editors, which still show what was set before. Only "Fetch" can
  // bring the new values in.
  Held::flag = false, Held::whole = 7, Held::real = 0.25, Held::text = "", Held::colour = 0;
  for (const char* field : {"Flag", "Whole", "Real", "Text", "Colour"}) Press(field, "Fetch");
  EXPECT_THAT(Captions(Row("Flag")), ElementsAre("Fetch", "False", "Set"));
  EXPECT_EQ(Control<TextField>(Row("Whole")).Text(), "7");
  EXPECT_EQ(Control<TextField>(Row("Real")).Text(), "0.25");
  EXPECT_EQ(Control<TextField>(Row("Text")).Text(), "");
  EXPECT_THAT(Captions(Row("Colour")), ElementsAre("Fetch", "Red", "Set"));

  // A text that does not read sets nothing and says why.
  TypeInto(Control<TextField>(Row("Real")), ",");
  // With the comma read as a point, a lone "," still holds no digits. The field keeps 0.25, and
  // the warning quotes the text as it was typed.
  Press("Real", "Set");
  EXPECT_EQ(Held::real, 0.25);
  EXPECT_EQ(Warning(Row("Real")), "Not set: \",\" is not a number");
}

TEST_F(CommandsPanelTest, AMethodsEditorsGiveOneValueForEachParameter) {
  Open({Fixtures()});
  // Eight parameters fill fifteen cells, so seven of them take two cells and one takes a single
  // cell.
  Node& row = Row("Mix");
  // A named parameter's label takes the left cell and its control the right one.
  EXPECT_EQ(row.FindDescendant("~commandPanelGContainer")->ChildCount(), 15);
  // Only text fields are counted here, so u, l, f, d and s are 0 to 4, and the dropdown and the
  // toggle are skipped.
  EXPECT_EQ(Control<TextField>(row, 3).Text(), "2.5");
  EXPECT_EQ(Control<TextField>(row, 4).Text(), "hot");
  // The enumeration has no default and starts on its first option, Red.
  EXPECT_THAT(Captions(row), ElementsAre("Red", "True", "Call"));

  // 4000000000 is above the signed 32-bit limit but below the unsigned one of 4294967295, so it
  // must be accepted for u. The number for l fits only in 64 bits.
  TypeInto(Control<TextField>(row, 0), "4000000000");
  TypeInto(Control<TextField>(row, 1), "-9000000000");
  TypeInto(Control<TextField>(row, 2), "1,5");
  // Two presses take the toggle from True to False and back, so the call still receives true.
  Press("Mix", "True");
  Press("Mix", "False");
  Press("Mix", "Call");
  // The unsigned number arrives as a 64-bit integer, Red as the index 0, and the parameter of type
  // Other as an empty value.
  EXPECT_THAT(Held::arguments, ElementsAre(Value(int64_t{4000000000}), Value(int64_t{-9000000000}), Value(1.5f),
                                           Value(2.5), Value("hot"), Value(0), Value(true), Value()));

  // An unsigned parameter refuses a negative number, and nothing is called.
  Held::arguments.clear();
  TypeInto(Control<TextField>(row, 0), "-1");
  Press("Mix", "Call");
  EXPECT_TRUE(Held::arguments.empty());
  EXPECT_THAT(Warning(row), HasSubstr("u: \"-1\" is out of range"));
}

TEST_F(CommandsPanelTest, RefreshesOnShowingOrEveryFrameAndShowsNull) {
  // Build, not Open: the panel is still hidden, so the getter has not run and the line is empty.
  Build({Fixtures()});
  Node& shown = Row("On Showing");
  EXPECT_THAT(Texts(shown), ElementsAre(""));
  Show();
  RunFrames(3);
  // After three visible frames the property refreshed on showing was read once, and the other
  // three times.
  EXPECT_EQ(Texts(shown)[0], "1");
  EXPECT_EQ(Texts(Row("Every Frame"))[0], "3");
  Hide();
  // Hidden frames must not count. The second showing brings the first counter to 2, and its single
  // frame brings the other from 3 to 4.
  RunFrames(3);
  Show();
  RunFrames();
  EXPECT_EQ(Texts(shown)[0], "2");
  EXPECT_EQ(Texts(Row("Every Frame"))[0], "4");
  EXPECT_THAT(Texts(Row("Nothing Shown")), ElementsAre("null"));

  Press("Nothing", "Call Getter");
  EXPECT_THAT(Texts(Row("Nothing")), ElementsAre("get result: null"));
  // A property without a getter is not marked as one, and has only its setter line.
  EXPECT_EQ(LabelOf(Row("Write Only")), "Write Only");
  EXPECT_THAT(Captions(Row("Write Only")), ElementsAre("Call Setter"));
  TypeInto(Control<TextField>(Row("Write Only")), "12");
  Press("Write Only", "Call Setter");
  EXPECT_EQ(Held::whole, 12);
}

/// The kit on its local back ends, as the program starts it, after the player consented.
class CommandsPanelOnTheKitTest : public CommandsPanelTest {
 protected:
  CommandsPanelOnTheKitTest() {
    // Consent has to be stored before the kit loads, so that start-up finds it already given.
    sdk::UserData::Save("USER_CONSENT", true);
    // The remote settings are an empty JSON object written into the test's own folder. The two
    // seconds that follow give start-up time to finish before a test begins.
    engine.Load(sdk::KitStartUpList(
        [this] { return sdk::MakeLocalBackends(sdk::LocalSettings::From({}), folder.Write("remote.json", "{}")); }));
    RunSeconds(2);
  }

  void CloseDialog() {
    // Needs an open dialog; the check comes first because the next line dereferences Top(). The
    // frames afterwards let the dialog go before the next tap.
    ASSERT_TRUE(Dialog::Top());
    Dialog::Top()->Dismiss();
    RunFrames(40);
  }
};

TEST_F(CommandsPanelOnTheKitTest, EachOfTheSystemsCommandsRunsFromItsRow) {
  bool analyticEvents = false;
  // Replaces the drawer with one that only records the request, so the test checks the command and
  // not the view.
  Debugging::OverlayDrawers().showAnalyticEvents = [&] { analyticEvents = true; };
  Open();

  Press("Decr Res", "Call");
  EXPECT_FLOAT_EQ(Screen::RenderScale(), 0.75f);
  Press("Incr Res", "Call");
  // A step up does not undo a step down: 0.75 * 1.25 = 0.9375.
  EXPECT_FLOAT_EQ(Screen::RenderScale(), 0.9375f);
  Press("CurrentResolution", "Call Getter");
  EXPECT_THAT(Texts(Row("CurrentResolution")), ElementsAre("get result: " + Debugging::Resolution()));

  Press("Show Config Values", "Call");
  // An ASSERT, since the next line takes the first popup. It is closed before going on, so that it
  // cannot cover the rows.
  ASSERT_EQ(InGamePopups::OpenPopups().size(), 1u);
  EXPECT_EQ(InGamePopups::OpenPopups()[0]->Parts()._titleText->Text(), "SDK Configuration[1/11]");
  InGamePopups::OpenPopups()[0]->Close();
  RunFrames(2);

  Press("Copy User Id", "Call");
  EXPECT_EQ(Clipboard::Text(), sdk::UserData::Load(sdk::keys::kMediationUserId, std::string()));
  Press("Mediation Validator", "Call");
  EXPECT_TRUE(WasLogged("nothing to validate"));
  Press("Show Mediation Debugger", "Call");
  EXPECT_EQ(Dialog::Top()->Message(), "Please Re-Open The App");
  CloseDialog();

  for (const char* ads : {"AreBannerAdsEnabled", "AreInterstitialAdsEnabled"}) {
    // Read, set and read again, because the setter alone shows nothing in the row.
    Press(ads, "Call Getter");
    EXPECT_THAT(Texts(Row(ads)), ElementsAre("get result: True"));
    Press(ads, "Call Setter");  // with "False"
    Press(ads, "Call Getter");
    EXPECT_THAT(Texts(Row(ads)), ElementsAre("get result: False")) << ads;
  }
  EXPECT_FALSE(Debugging::AreBannerAdsEnabled());

  Press("Show Analytic Events", "Call");
  EXPECT_TRUE(analyticEvents);
  EXPECT_EQ(Control<Dropdown>(Row("Event Analytics Log Level")).SelectedText(), "Verbose");
  Choose(Control<Dropdown>(Row("Event Analytics Log Level")), "Error");
  Press("Event Analytics Log Level", "Call");
  EXPECT_EQ(Debugging::EventAnalyticsLogLevel(), Debugging::LogLevel::Error);

  // A command that fails is the exception it means to be.
  Press("CrashReport-FakeCrash", "Call");
  // The exception must be recorded and not escape through Press, so the commands after it still
  // run.
  EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("[IGNORE] CRASH REPORT FAKE EXCEPTION")));

  Press("Toggle TimeScale Display", "Call");
  Press("Toggle FPS Counter", "Call");
  EXPECT_TRUE(Debugging::IsTimeScaleShown());
  EXPECT_TRUE(Debugging::IsFpsCounterShown());

  sdk::UserData::Save("SOME_PROGRESS", 3);
  Press("Delete User Data", "Call");
  // The default of 0 comes back only if the saved 3 is gone.
  EXPECT_EQ(sdk::UserData::Load("SOME_PROGRESS", 0), 0);

  Press("Show Git Heads", "Call");
  EXPECT_EQ(Dialog::Top()->Title(), "Git Revisions");
  CloseDialog();

  // No button was pressed for this row; its text is filled in by the panel.
  EXPECT_THAT(Texts(Row("Version")), ElementsAre(Debugging::AppVersion()));
}

}  // namespace
}  // namespace zestivo::console
