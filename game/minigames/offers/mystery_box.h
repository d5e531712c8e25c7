#pragma once

#include "game/minigames/offers/item_offer.h"

namespace zestivo::offers {

/// A gift that always shows the game's third item, so the order puts it only before levels that offer that one.
class MysteryBox final : public ItemOffer {
 public:
  explicit MysteryBox(const OfferView& view) : ItemOffer(view, "GiftBox") {}

 private:
  static constexpr int kShownItem = 2;

  void ShowItemOf(const MiniGameManager& game) override { ShowPictureOf(game.RewardedItems().at(kShownItem)); }
};

}  // namespace zestivo::offers
