/*
 * Splits a pepper type's number into a kind (odd means belly) and a colour (half of it), then
 * joins both into a look.
 */
#include "game/minigames/harvest_pepper/pepper_looks.h"

namespace zestivo::harvest_pepper {

bool IsBelly(PepperType type) { return static_cast<int>(type) % 2 == 1; }

Color ColourOf(PepperType type) {
  // In PepperType order: PurpleBelly is 5, and 5 / 2 = 2 gives purple.
  constexpr Color kColours[] = {art::kGreen, art::kYellow, art::kPurple, art::kRed};
  return kColours[static_cast<int>(type) / 2];
}

art::PepperLook LookOf(PepperType type, art::Detail detail) {
  return {IsBelly(type) ? art::PepperKind::Bell : art::PepperKind::Chili, ColourOf(type), detail};
}

}  // namespace zestivo::harvest_pepper
