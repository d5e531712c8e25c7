#include "tools/gallery/console_commands_exhibits.h"

#include "engine/ui/ui.h"
#include "game/art/palette.h"
#include "tools/console/core/console_commands.h"
#include "tools/console/debugging/debugging.h"
#include "tools/console/views/commands_panel.h"

namespace zestivo::gallery {
namespace {

using console::InGameConsoleCommandsPanel;

/// Where the commands panel is left once its rows are built: scrolled a share of the way down, and what a tester
/// would have pressed there.
class CommandsPose final : public Component {
 public:
  struct Settings {
    float share = 0;
    std::string press;  ///< The caption of a button to press in the row of `row`.
    std::string row;
    float rowDrop = 0;  ///< How far below the top of the view that row is put, when it is moved.
  };

  explicit CommandsPose(Settings settings) : _settings(std::move(settings)) {}

 private:
  void OnUpdate() override {
    if (_posed || !InGameConsoleCommandsPanel::AreRowsBuilt()) return;
    _posed = true;
    InGameConsoleCommandsPanel& panel = *InGameConsoleCommandsPanel::Instance();
    // Shown again, as the corner button would, so that the rows that refresh on showing have their values.
    panel.GetNode().SetActive(false);
    panel.GetNode().SetActive(true);
    ScrollView& scroll = panel.ScrollCommandItemsField();
    scroll.SetOffset({0, scroll.Range().y * _settings.share});
    for (Node* row : panel.CommandsContent().Children()) {
      const RichLabel* label = row->ChildCount() ? row->Child(0).Find<RichLabel>() : nullptr;
      if (_settings.row.empty() || !label || !label->PlainText().starts_with(_settings.row)) continue;
      if (_settings.rowDrop > 0) {
        scroll.SetOffset(
            {0, scroll.Offset().y + ScreenRect(scroll.GetNode()).max.y - ScreenRect(*row).max.y - _settings.rowDrop});
      }
      for (Button* button : row->FindAllInTree<Button>()) {
        if (button->Caption() != _settings.press) continue;
        if (Dropdown* dropdown = button->GetNode().Find<Dropdown>()) {
          _dropdown = *dropdown;
        } else {
          button->Clicked.Raise();
        }
      }
    }
  }

  void OnLateUpdate() override {
    // Opened once the list has been scrolled into place, beneath the button.
    if (_dropdown && !_dropdown->IsOpen()) _dropdown->Open();
  }

  Settings _settings;
  bool _posed = false;
  Ref<Dropdown> _dropdown;
};

void BuildCommandsPanel(Node& stage, CommandsPose::Settings pose) {
  Node& board = AddCanvas(stage, "Board");
  AddImage(board, "Wall", {.anchor = Anchor::kFill}, {.tint = art::kMint});
  AddImage(board, "Floor", {.anchor = {{0, 0}, {1, 0.35f}}}, {.tint = art::kCream});
  AddLabel(board, "Level", {.anchor = Anchor::kTop, .position = {0, -92}}, "Level 1", {.size = 78});

  console::CommandTable::Set({console::ConsoleCommands(), console::Debugging::Commands()});
  Node& console = AddCanvas(stage, "~InGameConsole", 32766);
  InGameConsoleCommandsPanel& panel = InGameConsoleCommandsPanel::InitializePanel(console);
  panel.GetNode().SetActive(true);
  stage.Add<CommandsPose>(std::move(pose));
}

}  // namespace

void BuildCommandsPanelTop(Node& stage) {
  BuildCommandsPanel(stage, {.share = 0, .press = "Call", .row = "Set Buffered Log Count"});
}

void BuildCommandsPanelMiddle(Node& stage) {
  BuildCommandsPanel(stage, {.press = "Verbose", .row = "Event Analytics Log Level", .rowDrop = 420});
}

void BuildCommandsPanelEnd(Node& stage) { BuildCommandsPanel(stage, {.share = 1}); }

}  // namespace zestivo::gallery
