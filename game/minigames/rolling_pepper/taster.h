#pragma once

#include "game/art/characters/eater.h"
#include "game/minigames/rolling_pepper/char_controller.h"

namespace zestivo::rolling_pepper {

/// The taster: an eater in a wooden tub that hangs from the rail and glides along it after the swipe. It gulps at
/// "Eat", shudders and retches at "Puke", and bounces and cheers at "Finish". The mouth's trigger hangs under the
/// front of the tub, down to the pallet.
struct Taster {
  Ref<CharController> controller;
  Ref<art::Eater> eater;
};
Taster AddTaster(Node& level, const art::EaterLook& look, Node& pallet);

/// Makes the meshes of the tub and its hanger.
void MakeTasterMeshes();

}  // namespace zestivo::rolling_pepper
