#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace zestivo {

/// A button that shows the chosen option and, pressed, opens the list of all of them above everything else. Choosing
/// one closes the list and reports it; a touch beside the list closes it and changes nothing.
class Dropdown final : public Component {
 public:
  /// Above the developer console, whose lists these are too, and below dialogs.
  static constexpr int kListOrder = 32767;

  struct Settings {
    std::vector<std::string> options;
    int selected = 0;
    int visibleRows = 6;  ///< A longer list scrolls.
    Ref<Label> caption;   ///< Shows the chosen option.
  };

  explicit Dropdown(Settings settings);

  const std::vector<std::string>& Options() const { return _settings.options; }
  void SetOptions(std::vector<std::string> options);
  int Selected() const { return _settings.selected; }
  /// Empty when there are no options.
  std::string SelectedText() const;
  /// Kept within the options. Reports nothing.
  void Select(int index);
  /// Selects the option with that text; false when there is none.
  bool SelectText(std::string_view text);

  bool IsOpen() const { return static_cast<bool>(_list); }
  void Open();
  void Close();

  /// The player chose an option, by its index.
  Signal<int> Chosen;

 private:
  void OnDisable() override { Close(); }
  void OnDestroy() override { Close(); }

  void Show();
  void Choose(int index);

  Settings _settings;
  Ref<Node> _list;
};

/// A dropdown in the game's look: a paper slab with the chosen option and a chevron.
Dropdown& AddDropdown(Node& parent, std::string name, const Placement& placement, Dropdown::Settings settings);

}  // namespace zestivo
