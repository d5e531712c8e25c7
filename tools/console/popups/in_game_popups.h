#pragma once

#include <optional>
#include <vector>

#include "tools/console/popups/in_game_popup.h"

namespace zestivo::console {

/// Shows popups made from the current template, which is the shipped one unless another was set. Main thread only.
class InGamePopups {
 public:
  /// Every call makes a new popup, independent of those already open; without a template it shows nothing.
  static void ShowPopup(const InGamePopup::TitleInfo& title, const InGamePopup::ContentInfo& content,
                        const InGamePopup::ButtonInfo& closeButton = {},
                        const std::vector<InGamePopup::ButtonInfo>& buttons = {});

  /// Prepares a template and, when the flag is set, makes it the current one. A null template is refused.
  static void SetPopupTemplate(const Template<InGamePopup>* _inGamePopup,
                               bool forceAddChineseFallbackFontOfThePackage = false);

  /// The popups that are open, oldest first.
  static std::vector<InGamePopup*> OpenPopups();

 private:
  /// Loads the shipped template on first use.
  static const Template<InGamePopup>* _currentTemplate();

  static inline std::optional<Template<InGamePopup>> _currentTemplate_value;
};

/// The shipped template: a paper card under a red title plate, dimming the screen, with pill buttons in a row.
const Template<InGamePopup>& InGamePopupTemplate();

}  // namespace zestivo::console
