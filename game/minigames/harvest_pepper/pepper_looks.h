/*
 * Maps a pepper type to its kind, colour and drawn look, at crowd detail unless told otherwise.
 */
#pragma once

#include "game/art/food/peppers.h"
#include "game/minigames/harvest_pepper/pepper_type.h"

namespace zestivo::harvest_pepper {

bool IsBelly(PepperType type);
Color ColourOf(PepperType type);
art::PepperLook LookOf(PepperType type, art::Detail detail = art::Detail::Crowd);

}  // namespace zestivo::harvest_pepper
