#include "tools/gallery/exhibits.h"

#include "tools/gallery/art_exhibits.h"
#include "tools/gallery/effect_exhibits.h"
#include "tools/gallery/render_exhibits.h"
#include "tools/gallery/toolkit_exhibits.h"

namespace zestivo::gallery {

std::span<const Exhibit> Exhibits() {
  static constexpr Exhibit kExhibits[] = {
      {"eaters", BuildEaters},       {"peppers", BuildPeppers},         {"props", BuildProps},
      {"materials", BuildMaterials}, {"load", BuildTypicalLoad},        {"bursts", BuildBursts},
      {"streams", BuildStreams},     {"celebration", BuildCelebration}, {"lettering", BuildLettering},
      {"images", BuildImages},       {"dialog", BuildQuestionDialog},   {"dialog-page", BuildPageDialog},
  };
  return kExhibits;
}

}  // namespace zestivo::gallery
