/*
 * Builds the control that suits a value's type, for a command's parameter or for a bound field: a
 * True/False button, a dropdown, or a text field. The builders leave closures behind rather than
 * values, so a control is read when its closure runs, and a text that does not parse throws
 * `FormatError` at that moment. `HandleParameterField` returns its closure to the caller, while
 * `CreateFieldEditor` wires a pair of them to the "Fetch" and "Set" buttons.
 */
#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/ui/text_layout.h"
#include "tools/console/views/commands_panel.h"
#include "tools/console/views/value_text.h"

namespace zestivo::console {
namespace {

using Panel = InGameConsoleCommandsPanel;
using Kind = ValueType::Kind;

bool IsWhole(Kind kind) {
  return kind == Kind::UInt32 || kind == Kind::Int32 || kind == Kind::Int64 || kind == Kind::UInt64;
}
bool IsReal(Kind kind) { return kind == Kind::Float || kind == Kind::Double || kind == Kind::Decimal; }

// Settles just the kind of text the field is told to take. Range is left to `ParseValue`: a -1
// that reaches it for a `UInt32` is refused there.
TextKind ValidationFor(Kind kind) {
  if (IsWhole(kind)) return TextKind::Integer;
  return IsReal(kind) ? TextKind::Decimal : TextKind::Any;
}

/// A caption that reads the held flag, and a button as wide as it.
void ShowFlag(Button& button, bool flag) {
  // The button must have a label somewhere in its tree, since the result is dereferenced
  // unchecked.
  Label& caption = *button.GetNode().FindInTree<Label>();
  caption.SetText(flag ? "True" : "False");
  Widget& widget = button.GetNode().Get<Widget>();
  // Measures "False" whichever word is showing, so the button keeps one width as it toggles; one
  // that is already wider stays as it is.
  widget.Size.x = std::max(widget.Size.x, LayOutText("False", caption.Style, {}).extent.x + 30);
}

Button& CreateFlagButton(Node& parent, bool flag) {
  Button& button = Panel::CreateButton(parent, "False", Panel::_boolToggleTextColor, Panel::_boolToggleBGColor);
  ShowFlag(button, flag);
  return button;
}

/// Names the parameter in what a refused text reports.
Value Named(const std::string& name, const std::function<Value()>& read) {
  // Catches `FormatError` alone; other exceptions pass through untouched. With the name "count",
  // the report becomes "count: " and the old message, and with no name the original exception goes
  // on unchanged.
  try {
    return read();
  } catch (const FormatError& refused) {
    if (name.empty()) throw;
    throw FormatError(fmt::format("{}: {}", name, refused.what()));
  }
}

// Goes by the selected text, so of two members with one name the first is returned. With the
// members Off and On, "On" gives 1; an empty member list always throws.
int32_t MemberIndex(const Dropdown& dropdown, const ValueType& type) {
  const auto found = std::ranges::find(type.memberNames, dropdown.SelectedText());
  if (found == type.memberNames.end()) throw FormatError("there is no member to choose");
  return static_cast<int32_t>(found - type.memberNames.begin());
}

}  // namespace

// The returned producer copies the type and the name, so it does not need `parameterInfo` to live
// on.
Panel::ValueProducer Panel::HandleParameterField(const Parameter& parameterInfo, Node& containerObject) {
  const std::string& name = parameterInfo.name;
  const ValueType& type = parameterInfo.type;
  // A long name shrinks to its cell rather than run into its control.
  if (!name.empty()) CreateStretchText(containerObject, kWhite, Align::Center, true).SetText(name + ":");

  const std::optional<Value>& initial = parameterInfo.defaultValue;
  if (type.kind == Kind::Bool) {
    // The flag is shared by the click handler and the producer, so the producer returns the latest
    // state. A default that is missing or is not a bool starts it at false.
    auto flag = std::make_shared<bool>(initial && initial->Is<bool>() && initial->As<bool>());
    Button& button = CreateFlagButton(containerObject, *flag);
    button.Clicked.Connect(button.GetNode(), [&button, flag] { ShowFlag(button, *flag = !*flag); });
    return [flag] { return Value(*flag); };
  }
  if (type.kind == Kind::Enumeration) {
    Dropdown& dropdown = CreateDropdown(containerObject, type.memberNames);
    if (initial && initial->Is<int32_t>()) dropdown.Select(initial->As<int32_t>());
    return [dropdown = Ref(dropdown), type, name] {
      return Named(name, [&] { return Value(MemberIndex(*dropdown, type)); });
    };
  }
  // There is no control for this kind, though a named parameter has its caption by now; the
  // producer gives a default `Value`.
  if (type.kind == Kind::Other) return [] { return Value(); };

  // A null default leaves the field empty, because `TextFormOf` would write the word "null" into
  // it.
  TextField& field = CreateInputField(containerObject, kWhite, std::nullopt, ValidationFor(type.kind),
                                      initial && !initial->IsNull() ? TextFormOf(*initial, type) : "");
  return [field = Ref(field), type, name] { return Named(name, [&] { return ParseValue(field->Text(), type); }); };
}

// The calls that create controls run in the order Fetch, control, Set, and each adds to `line`. A
// kind without an editor returns before adding anything, and `line` must have a parent, which
// serves as the row for `RunRowAction`.
void Panel::CreateFieldEditor(const FieldBinding& field, Node& line) {
  const ValueType& type = field.type;
  if (type.kind == Kind::Other) return;
  Node& row = *line.Parent();
  Button& fetch = CreateButton(line, "Fetch", _fetchButtonColor, kWhite);

  // What the control holds, and how "Fetch" shows the field's value in it.
  std::function<Value()> held;
  std::function<void(const Value&)> show;
  if (type.kind == Kind::Bool) {
    auto flag = std::make_shared<bool>(false);
    Button& toggle = CreateFlagButton(line, false);
    toggle.Clicked.Connect(toggle.GetNode(), [&toggle, flag] { ShowFlag(toggle, *flag = !*flag); });
    held = [flag] { return Value(*flag); };
    // A value that is not a bool shows as False, and the flag follows it, so a later "Set" writes
    // what the button says.
    show = [&toggle, flag](const Value& value) { ShowFlag(toggle, *flag = value.Is<bool>() && value.As<bool>()); };
  } else if (type.kind == Kind::Enumeration) {
    Dropdown& dropdown = CreateDropdown(line, type.memberNames);
    held = [&dropdown, type] { return Value(MemberIndex(dropdown, type)); };
    show = [&dropdown, type](const Value& value) { dropdown.SelectText(TextFormOf(value, type)); };
  } else {
    // A text field that holds no text shows as empty.
    const auto textOf = [type](const Value& value) { return value.IsNull() ? "" : TextFormOf(value, type); };
    TextField& text = CreateInputField(line, kWhite, std::nullopt, ValidationFor(type.kind), textOf(field.read()));
    held = [&text, type] { return ParseValue(text.Text(), type); };
    show = [&text, textOf](const Value& value) { text.SetText(textOf(value)); };
  }
  Button& set = CreateButton(line, "Set", _setButtonColor, kWhite);

  // The text field got its first value when it was created; these two kinds have to be filled
  // here.
  if (type.kind == Kind::Bool || type.kind == Kind::Enumeration) show(field.read());
  fetch.Clicked.Connect(fetch.GetNode(), [show, read = field.read] { show(read()); });
  set.Clicked.Connect(set.GetNode(), [&row, held, write = field.write] {
    // Both lambdas borrow this local, so they have to run before the handler returns, the reading
    // one first: `write` would otherwise receive a default `Value`.
    Value value;
    RunRowAction(
        row, "Not set", [&] { value = held(); }, [&] { write(value); });
  });
}

}  // namespace zestivo::console
