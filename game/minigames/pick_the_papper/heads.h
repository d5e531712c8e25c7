#pragma once

#include <span>

#include "game/art/characters/eater.h"

namespace zestivo::pick_the_papper {

/// One of the guests that the player can feed.
struct HeadLook {
  const char* name;
  art::EaterLook eater;
  art::Shape (*costume)();  ///< Worn on the head.
};

/// By item index: the first is free.
std::span<const HeadLook> HeadLooks();

art::Eater& AddCostumedEater(Node& parent, const HeadLook& look, float chinUp, const NodeSettings& placement = {});
/// The head alone, grinning, for the picture of an offer.
void AddPortrait(Node& parent, HeadLook look);

}  // namespace zestivo::pick_the_papper
