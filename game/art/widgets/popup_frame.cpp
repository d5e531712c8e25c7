/*
 * Assembles a popup from a dimmer, a card and a ribbon, and supplies its entrance and exit clips.
 * Everything hangs under one frame node, whose fader covers it all, while the clips scale the card
 * and ribbon separately.
 */
#include "game/art/widgets/popup_frame.h"

#include "game/art/palette.h"
#include "game/art/widgets/icons.h"
#include "game/art/widgets/lettering.h"

namespace zestivo::art {
namespace {

// In the order of RibbonColor, whose value is the index; at() throws for a value past the last
// entry.
constexpr std::array kRibbons{"ribbon_red", "ribbon_purple", "ribbon_blue"};
constexpr Color kDimmer = Color::Hex(0x24124F);

}  // namespace

Image& AddDimmer(Node& parent, float opacity) {
  return AddImage(parent, "Dimmer", {.anchor = Anchor::kFill, .touchable = true}, {.tint = kDimmer.WithAlpha(opacity)});
}

Label& AddRibbon(Node& parent, const Placement& placement, std::string title, RibbonColor color) {
  Node& ribbon = AddIcon(parent, kRibbons.at(static_cast<size_t>(color)), placement).GetNode();
  return AddTitle(ribbon, "Title", {.position = {0, 32}, .size = {640, 0}}, std::move(title), 86);
}

Node& AddCard(Node& parent, std::string name, const Placement& placement) {
  return AddImage(parent, std::move(name), placement, {.sprite = Icon("card").Sliced({92, 112})}).GetNode();
}

PopupFrame AddPopupFrame(Node& parent, const PopupLook& look) {
  Node& frame = AddWidget(parent, "Frame", Inset(0));
  Image& dimmer = AddDimmer(frame);
  Node& card = AddCard(frame, "Card", {.position = {0, 20}, .size = look.size});
  Label& title = AddRibbon(card, {Anchor::kTop, {0, -24}}, look.title, look.ribbon);
  // The ribbon is reached as the parent of its title, so AddRibbon must keep the lettering
  // directly under it.
  return {frame.Add<Fader>(), dimmer, card, title.GetNode().Parent(), title};
}

// The argument sets only the clip's length. The keys stay where they are, the last at 0.45 s, so a
// longer clip leaves room for added tracks.
Clip SpringIn(const PopupFrame& frame, float seconds) {
  return Clip(seconds)
      .Float(OpacityOf(*frame.fader), {{0, 0}, {0.14f, 1}})
      .Scale(*frame.card, Curve{{0, 0.5f}, {0.32f, 1, Ease::OutBack}})
      .Scale(*frame.ribbon, {{0.08f, {0.3f, 0.8f, 1}}, {kSpringInSeconds, kOne, Ease::OutBack}});
}

// The ribbon needs no track, being a child of the card. Opacity holds until 0.1 s, so the
// shrinking is seen before the fade.
Clip ShrinkOut(const PopupFrame& frame) {
  return Clip(kShrinkOutSeconds)
      .Float(OpacityOf(*frame.fader), {{0.1f, 1}, {kShrinkOutSeconds, 0}})
      .Scale(*frame.card, Curve{{0, 1}, {kShrinkOutSeconds, 0.3f, Ease::InBack}});
}

// PopAt(0.2) is 0 at 0.2 s and settles on 1 at 0.5 s.
Curve PopAt(float start, float seconds) { return {{start, 0}, {start + seconds, 1, Ease::OutBack}}; }

std::function<void(float)> OpacityOf(Fader& fader) {
  return [fader = Ref(fader)](float opacity) { fader->Opacity = opacity; };
}

}  // namespace zestivo::art
