/*
 * Shows the gathered commands as rows of controls that call methods and read or change values.
 * `InitializePanel` makes the hidden panel and starts `InitializeCommandItemsField`, which adds
 * headings, labels and lines over many frames. Clicks on "Call" and "Call Setter" go through
 * `RunRowAction`, so that an editor text that doesn't read becomes a warning in the row instead of
 * a call. Properties that refresh by themselves put a callback in the static `_onEnable` or
 * `_onUpdate` list, which the panel runs when it is enabled or updated.
 */
#include "tools/console/views/commands_panel.h"

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "tools/console/views/on_enable_callback.h"
#include "tools/console/views/value_text.h"

namespace zestivo::console {
namespace {

using Panel = InGameConsoleCommandsPanel;

constexpr float kLineHeight = 96;
constexpr const char* kWarningName = "~commandPanelWarning";

/// Keeps the routine that builds the rows going on the console's root while the panel is hidden.
class CommandRowsBuilder final : public Component {};

std::string Suffix(const char* kind) { return fmt::format(" <b>[{}]</b>", kind); }

RichLabel& CreateValueText(Node& line, std::string text) {
  RichLabel& value = Panel::CreateText(line, kWhite, false, Align::Center, false);
  value.SetMarkup(EscapeMarkup(text));
  // It takes what the line leaves, so that a button after it keeps to the right.
  value.GetNode().Add<LayoutFill>();
  return value;
}

void ShowValue(RichLabel& text, std::string_view prefix, const Value& value, const ValueType& type) {
  text.SetMarkup(EscapeMarkup(fmt::format("{}{}", prefix, TextFormOf(value, type))));
}

// Lays out one control per parameter and a "Call" button under them. The producers keep the order
// of the parameters, so the arguments they yield line up with what `invoke` takes.
void AddMethodLines(const MethodBinding& method, Node& row) {
  TableLayout& table = Panel::CreateTableContainerLayoutGroup(row, kLineHeight, Align::Center, std::nullopt, {0, 5});
  std::vector<Panel::ValueProducer> producers;
  for (const Parameter& parameter : method.parameters) {
    producers.push_back(Panel::HandleParameterField(parameter, table.GetNode()));
  }
  table.Arrange();
  LinearLayout& line = Panel::CreateHorizontalContainerLayoutGroup(row, kLineHeight, Align::Center);
  Button& call = Panel::CreateButton(line.GetNode(), "Call", Panel::_callButtonColor, kWhite);
  call.Clicked.Connect(call.GetNode(), [&row, producers, invoke = method.invoke] {
    // Made anew for each click. If a producer throws halfway, the part-filled list is dropped and
    // `invoke` isn't reached.
    std::vector<Value> arguments;
    Panel::RunRowAction(
        row, "Not called",
        [&] {
          for (const Panel::ValueProducer& producer : producers) arguments.push_back(producer());
        },
        [&] { invoke(arguments); });
  });
}

// A property that refreshes itself gets a single read-only line, or none without a getter. One
// read on demand gets a line for its getter and one for its setter, as far as it has them.
void AddPropertyLines(const PropertyBinding& property, UpdateMode mode, Node& row,
                      std::vector<std::function<void()>>& onEnable, std::vector<std::function<void()>>& onUpdate) {
  if (mode != UpdateMode::OnDemand) {
    if (!property.get) return;
    Node& line = Panel::CreateHorizontalContainerLayoutGroup(row, kLineHeight, Align::Left).GetNode();
    RichLabel& text = CreateValueText(line, "");
    (mode == UpdateMode::OnEnable ? onEnable : onUpdate)
        .push_back([text = Ref(text), get = property.get, type = property.type] {
          // The callback lists are static and can outlive the row, so an emptied reference skips
          // both the text and the getter.
          if (text) ShowValue(*text, "", get(), type);
        });
    return;
  }
  if (property.get) {
    Node& line = Panel::CreateHorizontalContainerLayoutGroup(row, kLineHeight, Align::Left).GetNode();
    RichLabel& text = CreateValueText(line, "get result: *Not Called Yet*");
    Button& getter = Panel::CreateButton(line, "Call Getter", Panel::_callButtonColor, kWhite);
    getter.Clicked.Connect(getter.GetNode(), [&text, get = property.get, type = property.type] {
      ShowValue(text, "get result: ", get(), type);
    });
  }
  if (property.set) {
    Node& line = Panel::CreateHorizontalContainerLayoutGroup(row, kLineHeight, Align::Left).GetNode();
    Button& setter = Panel::CreateButton(line, "Call Setter", Panel::_callButtonColor, kWhite);
    const Panel::ValueProducer value = Panel::HandleParameterField({.name = "value", .type = property.type}, line);
    setter.Clicked.Connect(setter.GetNode(), [&row, value, set = property.set] {
      Value argument;
      Panel::RunRowAction(
          row, "Not called", [&] { argument = value(); }, [&] { set(argument); });
    });
  }
}

}  // namespace

InGameConsoleCommandsPanel& Panel::InitializePanel(Node& parent) {
  if (_instance) return *_instance;
  // The upper nine tenths of the console, where touches stop rather than reach the game.
  Node& node = AddWidget(parent, "~CommandsPanel", {.anchor = {{0, 0.1f}, {1, 1}}, .touchable = true, .active = false});
  node.Add<Image>({.tint = {0, 0, 0, 0.87f}});
  Panel& panel = node.Add<Panel>();
  // Set before the routine is started, since the routine finds the content through it.
  _instance = panel;

  const ScrollViewParts scroll = AddScrollView(node, "~CommandItemsScrollRect", {.anchor = Anchor::kFill});
  panel._scrollCommandItemsField = scroll.view;
  panel._commandsContentRT = scroll.content;
  Node& content = scroll.content;
  content.SetName("~CommandItemsScrollRectContent");
  const float height = LocalRect(scroll.view.GetNode()).Size().y;
  content.Get<Widget>().Size = {0, height};
  // The band at the top leaves the console's corner button clear of the first heading.
  LinearLayout& layout =
      content.Add<LinearLayout>({.padding = {0, 0, std::floor(0.075f * height), 0}, .stretch = true});
  // Rows may be added while the panel is hidden, so they are arranged when the view comes on.
  scroll.view.GetNode().Add<OnEnableCallback>().SetCallback([&layout] { layout.Arrange(); });

  _commandsDictionary = GatherBindingInfo(CommandTable::Modules());
  _rowsBuilt = false;
  parent.Add<CommandRowsBuilder>().StartRoutine(InitializeCommandItemsField());
  return panel;
}

Routine Panel::InitializeCommandItemsField() {
  const Ref<Node> content = _instance->_commandsContentRT;
  // A copy, so that the loops below don't depend on the static one across the frames they are
  // suspended.
  const CommandGroups groups = _commandsDictionary;
  int rowCount = 0;
  for (const auto& [group, commands] : groups) {
    // A band of its own, so that the heading stands clear of the rows around it.
    Node& heading = AddLinearLayout(*content, "~groupHeading", {}, {.padding = {25, 25, 28, 20}}).GetNode();
    CreateText(heading, kWhite, false, Align::Center, false).SetMarkup(fmt::format("<b>{}</b>", EscapeMarkup(group)));
    co_await NextFrame();
    for (const CommandData& command : commands) {
      // The count runs on across groups: after a first group of three rows, coloured even, odd,
      // even, the next group starts with odd.
      const Color background = rowCount++ % 2 == 0 ? _containerEvenBGColor : _containerOddBGColor;
      const Ref<Node> row = CreateVerticalContainerLayoutGroup(*content, Align::Left, background).GetNode();
      std::string label = EscapeMarkup(command.label);
      if (const auto* property = std::get_if<PropertyBinding>(&command.binding)) {
        // A property that refreshes itself, or has only a setter, goes without a suffix.
        if (command.updateMode == UpdateMode::OnDemand && property->get) label += Suffix("PROPERTY");
      } else {
        label += Suffix(std::holds_alternative<MethodBinding>(command.binding) ? "METHOD" : "FIELD");
      }
      // Has to be the row's first child, as `RunRowAction` takes the label for the log from there.
      CreateText(*row, kWhite, true, Align::Center, false).SetMarkup(label);
      co_await NextFrame();
      AddLines(command, *row);
      co_await NextFrame();
    }
  }
  _rowsBuilt = true;
}

void Panel::AddLines(const CommandData& command, Node& row) {
  if (const auto* method = std::get_if<MethodBinding>(&command.binding)) {
    AddMethodLines(*method, row);
  } else if (const auto* property = std::get_if<PropertyBinding>(&command.binding)) {
    AddPropertyLines(*property, command.updateMode, row, _onEnable, _onUpdate);
  } else {
    Node& line = CreateHorizontalContainerLayoutGroup(row, kLineHeight, Align::Left).GetNode();
    CreateFieldEditor(std::get<FieldBinding>(command.binding), line);
  }
}

void Panel::RunRowAction(Node& row, std::string_view refused, const std::function<void()>& read,
                         const std::function<void()>& act) {
  // A row has one warning at most, found by its name and used again by the row's later actions.
  Node* warning = row.FindDescendant(kWarningName);
  try {
    // Only reading is guarded, and only against `FormatError`; whatever `act` throws goes on to
    // the caller.
    read();
  } catch (const FormatError& error) {
    if (!warning) {
      RichLabel& text = CreateText(row, kWarningColor, true, Align::Center, false);
      text.GetNode().SetName(kWarningName);
      warning = &text.GetNode();
    }
    warning->SetActive(true);
    warning->Get<RichLabel>().SetMarkup(fmt::format("<b>{}:</b> {}", refused, EscapeMarkup(error.what())));
    const RichLabel* label = row.Child(0).Find<RichLabel>();
    Log::Warning(fmt::format("{} \"{}\": {}", refused, label ? label->PlainText() : "", error.what()));
    return;
  }
  // Hidden before the action runs, so an old warning is gone even if the action throws.
  if (warning) warning->SetActive(false);
  act();
}

void Panel::OnEnable() {
  for (const auto& refresh : _onEnable) refresh();
}

// These getters run on each update, so a slow one costs time in every frame the panel is shown.
void Panel::OnUpdate() {
  for (const auto& refresh : _onUpdate) refresh();
}

}  // namespace zestivo::console
