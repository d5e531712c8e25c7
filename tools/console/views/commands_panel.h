#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/rich_label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "tools/console/commands/command_table.h"
#include "tools/console/views/table_layout.h"

namespace zestivo::console {

/// The console's second panel: every command of the table, group by group, each with the controls that call it or
/// read and change its value. Rows are built a few nodes a frame after the panel is made, and are never rebuilt.
class InGameConsoleCommandsPanel final : public Component {
 public:
  /// What an editor holds now, as the value it stands for. Throws `FormatError` when its text does not read.
  using ValueProducer = std::function<Value()>;

  static constexpr Color _containerEvenBGColor{0.4f, 0.4f, 0.7f, 1};
  static constexpr Color _containerOddBGColor{0.4f, 0.2f, 0.7f, 1};
  static constexpr Color _fetchButtonColor{1, 0.4f, 0.4f, 1};
  static constexpr Color _setButtonColor{0, 0, 1, 1};
  static constexpr Color _callButtonColor{1, 0.5f, 1, 1};
  static constexpr Color _boolToggleTextColor{0, 1, 1, 1};
  static constexpr Color _boolToggleBGColor{0.5f, 0.5f, 0.5f, 1};
  /// The text of a row's warning, in the logs panel's colour for warnings.
  static constexpr Color kWarningColor{1, 0.5f, 0.3f, 1};

  /// Builds the panel under `parent` once, hidden; later calls give the same panel.
  static InGameConsoleCommandsPanel& InitializePanel(Node& parent);
  /// The panel, once built.
  static InGameConsoleCommandsPanel* Instance() { return _instance.Get(); }

  /// Adds the headings and rows of the gathered commands to the panel, one heading, one row with its label, or one
  /// row's lines each frame.
  static Routine InitializeCommandItemsField();
  /// Whether every row is there.
  static bool AreRowsBuilt() { return _rowsBuilt; }

  ScrollView& ScrollCommandItemsField() const { return *_scrollCommandItemsField; }
  Node& CommandsContent() const { return *_commandsContentRT; }

  // The builders of the panel's controls. A colour left out takes the builder's default.

  static RichLabel& CreateText(Node& parent, std::optional<Color> color, bool richText, Align alignment, bool bestFit);
  /// Fills its parent.
  static Label& CreateStretchText(Node& parent, std::optional<Color> color, Align alignment, bool bestFit);
  static Button& CreateButton(Node& parent, std::string text, std::optional<Color> textColor = std::nullopt,
                              std::optional<Color> backgroundColor = std::nullopt);
  /// Takes the room its line leaves. It starts with `text`, which a field that has not yet been shown keeps.
  static TextField& CreateInputField(Node& parent, std::optional<Color> textColor, std::optional<Color> backgroundColor,
                                     TextKind validation, std::string text = {});
  /// Its list opens above the console.
  static Dropdown& CreateDropdown(Node& parent, std::vector<std::string> options,
                                  std::optional<Color> textColor = std::nullopt,
                                  std::optional<Color> backgroundColor = std::nullopt);
  static LinearLayout& CreateHorizontalContainerLayoutGroup(Node& parent, float rowHeight, Align childAlignment,
                                                            std::optional<Color> backgroundColor = std::nullopt);
  static LinearLayout& CreateVerticalContainerLayoutGroup(Node& parent, Align childAlignment,
                                                          std::optional<Color> backgroundColor = std::nullopt);
  /// Two columns of cells as high as `rowHeight`, which share the room that the parent's layout leaves it now.
  static TableLayout& CreateTableContainerLayoutGroup(Node& parent, float rowHeight, Align childAlignment,
                                                      std::optional<Color> backgroundColor = std::nullopt,
                                                      Vec2 spacing = {0, 0});

  /// The parameter's name and its control, added to `containerObject`; a type without an editor gets the name only
  /// and produces null.
  static ValueProducer HandleParameterField(const Parameter& parameterInfo, Node& containerObject);
  /// "Fetch", the value's control and "Set", added to `line`, a line of its command's row. A type without an editor
  /// gets nothing.
  static void CreateFieldEditor(const FieldBinding& field, Node& line);

  /// Runs a row's action. When one of its editors' texts does not read, the row says so as a warning and the log
  /// gets a warning, not an exception, so that the console goes on capturing; nothing has been called then.
  static void RunRowAction(Node& row, std::string_view refused, const std::function<void()>& read,
                           const std::function<void()>& act);

 private:
  void OnEnable() override;
  void OnUpdate() override;

  static void AddLines(const CommandData& command, Node& row);

  static inline Ref<InGameConsoleCommandsPanel> _instance;
  static inline CommandGroups _commandsDictionary;
  static inline bool _rowsBuilt = false;
  // Filled and run on the main thread alone.
  static inline std::vector<std::function<void()>> _onUpdate;
  static inline std::vector<std::function<void()>> _onEnable;

  Ref<ScrollView> _scrollCommandItemsField;
  Ref<Node> _commandsContentRT;
};

}  // namespace zestivo::console
