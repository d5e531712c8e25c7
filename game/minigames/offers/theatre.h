#pragma once

#include "engine/ui/fader.h"
#include "game/art/widgets/widgets.h"
#include "game/minigames/offers/item_offer.h"

namespace zestivo::offers {

/// The sun is the mini-game's, and may stand anywhere: this much glow keeps what is on the stage bright.
inline constexpr float kSetGlow = 0.25f;

struct TheatreLook {
  Color backdrop;
  Color light;
  Color curtains;
  Color podium;
  art::RibbonColor ribbon;
  std::string title;
  std::string action;  ///< On the rewarded button.
};

/// The stage on which an offer is made: a flat backdrop, then curtains and a podium in 3D, then the item's picture,
/// lettering and buttons. A unit of the 3D set is 100 of the screen's, whatever the camera's field of view.
class Theatre {
 public:
  static constexpr float kEntranceSeconds = 0.8f;

  Theatre(Node& root, const TheatreLook& look);

  /// The middle of the podium's top, for 3D things to stand on.
  Node& PodiumTop() const { return *_podiumTop; }
  /// The widget that holds the picture, for the offer's clips to move. The picture floats within it.
  Node& Item() const { return *_item; }
  /// The parent for further widgets. It fades out with the theatre.
  Node& Front() const { return *_front; }

  // Clips to which an offer adds its own tracks

  Clip Entrance() const;
  /// Celebrates from `revealTime` on, then leaves.
  Clip Reveal(float revealTime) const;
  Clip Refusal() const;

  /// Makes the animator that plays the three clips.
  OfferView Perform(Clip entrance, Clip reveal, Clip refusal) const;

 private:
  void AddBackdrop(const TheatreLook& look);
  void AddSet(const TheatreLook& look);
  void AddFront(const TheatreLook& look);
  /// A clip that strikes the set from `start` on, and then finishes.
  Clip Exit(float start) const;

  Node& _root;
  Ref<Camera> _camera;
  Ref<Node> _back, _rays, _curtains, _podium, _podiumTop, _front, _item, _ribbon, _buttons;
  Ref<Image> _picture;
  Ref<Label> _title;
  Ref<Button> _rewardedButton, _noThanksButton;
};

}  // namespace zestivo::offers
