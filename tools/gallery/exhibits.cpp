/*
 * Gathers the gallery's scenes into one table that pairs a name with the function that builds the
 * scene. A builder from any of the included headers becomes an exhibit by getting a row here.
 */
#include "tools/gallery/exhibits.h"

#include "tools/gallery/art_exhibits.h"
#include "tools/gallery/console_commands_exhibits.h"
#include "tools/gallery/console_logs_exhibits.h"
#include "tools/gallery/effect_exhibits.h"
#include "tools/gallery/render_exhibits.h"
#include "tools/gallery/reward_exhibits.h"
#include "tools/gallery/toolkit_exhibits.h"

namespace zestivo::gallery {

std::span<const Exhibit> Exhibits() {
  // Static because the function returns a span, which points at the array without copying it; an
  // ordinary local would be gone by the time the caller read it. The names are all different, and
  // some do not follow their function: "load" runs `BuildTypicalLoad`, and "console-commands" runs
  // `BuildCommandsPanelTop`.
  static constexpr Exhibit kExhibits[] = {
      {"eaters", BuildEaters},
      {"peppers", BuildPeppers},
      {"props", BuildProps},
      {"materials", BuildMaterials},
      {"load", BuildTypicalLoad},
      {"bursts", BuildBursts},
      {"streams", BuildStreams},
      {"celebration", BuildCelebration},
      {"lettering", BuildLettering},
      {"images", BuildImages},
      {"dialog", BuildQuestionDialog},
      {"dialog-page", BuildPageDialog},
      {"widgets", BuildWidgets},
      {"console-logs", BuildConsoleLogs},
      {"console-log-details", BuildConsoleLogDetails},
      {"console-commands", BuildCommandsPanelTop},
      {"console-commands-middle", BuildCommandsPanelMiddle},
      {"console-commands-end", BuildCommandsPanelEnd},
      {"tool-set", BuildToolSet},
      {"tool-set-won", BuildToolSetWon},
      {"item-popup", BuildItemPopup},
      {"gift-box-popup", BuildGiftBoxPopup},
      {"gift-box-opening", BuildGiftBoxOpening},
      {"level-complete", BuildLevelComplete},
      {"item-acquired", BuildItemAcquired},
  };
  return kExhibits;
}

}  // namespace zestivo::gallery
