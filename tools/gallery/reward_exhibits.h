#pragma once

#include "engine/scene/node.h"

// The reward views that a level can open, posed over a kitchen, each at its opening. Run them for a second or two.
namespace zestivo::gallery {

/// The tool tray with the free tool chosen, the second for sale and the third for an ad.
void BuildToolSet(Node& stage);
/// The same tray as the third tool is won: it pops, and the choice moves to it.
void BuildToolSetWon(Node& stage);
/// The offer of a tool for an ad, as the item under a padlock, and as a gift box.
void BuildItemPopup(Node& stage);
void BuildGiftBoxPopup(Node& stage);
/// The gift box bursting open after a watched ad.
void BuildGiftBoxOpening(Node& stage);
/// The bar filling toward the next item, and the item that a full bar offers.
void BuildLevelComplete(Node& stage);
void BuildItemAcquired(Node& stage);

}  // namespace zestivo::gallery
