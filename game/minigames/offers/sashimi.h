/*
 * Fills the offer's picture and name label from the rewarded item at the game's current index,
 * provided that the game shows its rewards in 2D.
 */
#pragma once

#include "engine/ui/label.h"
#include "game/minigames/offers/item_offer.h"

namespace zestivo::offers {

/// Shows the level's item and its name.
class Sashimi final : public ItemOffer {
 public:
  Sashimi(const OfferView& view, Label& characterName) : ItemOffer(view, "ItemPop"), _characterName(characterName) {}

 private:
  void ShowItemOf(const MiniGameManager& game) override {
    // Without 2D rewards the picture and the label keep what they were built with.
    if (!game.RewardedObjectsShowIs2D) return;
    const RewardedItem& item = game.RewardedItems().at(game.GetItemIndex());
    ShowPictureOf(item);
    _characterName->SetText(item.name);
  }

  Ref<Label> _characterName;
};

}  // namespace zestivo::offers
