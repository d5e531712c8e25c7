/*
 * Builds counters, progress bars and toggles out of plates, icons and labels. Each builder settles
 * the size first, because radii, margins and lettering are all computed from it. Bars and toggles
 * then move by themselves: a rider reads its bar's fill amount late in the frame, and a toggle's
 * knob follows the value of a hidden slider.
 */
#include "game/art/widgets/gauges.h"

#include <fmt/core.h>

#include "engine/animation/tween.h"
#include "game/art/widgets/icons.h"
#include "game/art/widgets/lettering.h"

namespace zestivo::art {
namespace {

constexpr float kRim = 7;

class BarRider final : public Component {
 public:
  explicit BarRider(Ref<Image> bar) : _bar(bar) {}

 private:
  // Places the rider at once, so that it does not show at its old spot until the first late
  // update.
  void OnEnable() override { OnLateUpdate(); }
  // Late in the frame, so that a fill amount set during the updates is followed without lagging.
  // The anchor is a share of the parent, which is why the rider must be a child of the bar: a fill
  // of 0.25 puts it a quarter of the way along.
  void OnLateUpdate() override { GetNode().Get<Widget>().Anchors = {{_bar->FillAmount(), 0.5f}}; }

  Ref<Image> _bar;
};

/// A glossy pill with slanted candy stripes.
Sprite BarSprite(Vec2 size, Color color) {
  const float radius = size.y / 2;
  std::string stripes;
  // A stripe is as wide as the bar is high, slant included, and the bound keeps it off the round
  // ends. For 706 by 58 the radius is 29, so x runs 29, 87 and so on up to 609: 11 stripes.
  for (float x = radius; x + size.y < size.x - radius; x += size.y) {
    stripes += fmt::format("M{} {} l{} {} h{} l{} {}Z ", x, size.y, radius, -size.y, radius, -radius, size.y);
  }
  // The dark base goes first and the body covers the upper 82% of it, which leaves the rest as a
  // lip along the bottom.
  return Sprite::FromSvg(fmt::format(
      R"svg(<svg viewBox="0 0 {0} {1}"><rect width="{0}" height="{1}" rx="{2}" fill="{3}"/>
        <rect width="{0}" height="{4}" rx="{5}" fill="{6}"/><path d="{7}" fill="#FFFFFF" opacity="0.2"/>
        <path d="M{2} {8} H{9}" stroke="#FFFFFF" stroke-width="{10}" stroke-linecap="round" opacity="0.5"/></svg>)svg",
      size.x, size.y, radius, SvgColor(color.Darker(0.22f)), size.y * 0.82f, radius * 0.9f, SvgColor(color), stripes,
      size.y * 0.22f, size.x - radius, size.y * 0.14f));
}

}  // namespace

CounterPill AddCounterPill(Node& parent, std::string name, Placement placement, std::string_view icon) {
  placement = Sized(placement, {250, 90});
  const float height = placement.size.y;
  Node& pill = AddPlate(parent, std::move(name), placement, height / 2, kOutline.WithAlpha(0.68f)).GetNode();
  Label& amount =
      AddTitle(pill, "Amount", {Anchor::kFill, {height * 0.3f, 1}, {-height * 1.1f, 0}}, "0", height * 0.68f);
  Image& picture = AddIcon(pill, icon, {Anchor::kLeft, {height * 0.2f, 0}, Vec2(height * 1.3f)});
  return {pill, picture.GetNode(), amount};
}

Image& AddProgressBar(Node& parent, std::string name, Placement placement, float fill, Color color) {
  // Needs a real size: the radii and the drawn stripes are computed from it, while a stretched
  // placement such as Inset holds margins there.
  placement = Sized(placement, {720, 72});
  const float radius = placement.size.y / 2;
  Node& bar = AddPlate(parent, std::move(name), placement, radius, kOutline).GetNode();
  AddPlate(bar, "Track", Inset(kRim), radius - kRim, kSlate);
  return AddImage(bar, "Fill", Inset(kRim),
                  {.sprite = BarSprite(placement.size - 2 * kRim, color), .fillAmount = fill});
}

Node& AddBarRider(Image& bar, std::string_view icon, float size) {
  Node& rider = AddIcon(bar.GetNode(), icon, {.size = Vec2(size), .pivot = {0.5f, 0.38f}}).GetNode();
  rider.Add<BarRider>(bar);
  return rider;
}

Toggle AddToggle(Node& parent, std::string name, Placement placement) {
  placement = Sized(placement, {210, 104});
  const float radius = placement.size.y / 2;
  Button& button = AddButton(parent, std::move(name), placement);
  Node& toggle = button.GetNode();
  AddPlate(toggle, "Rim", Inset(0), radius, kOutline);
  Image& track = AddPlate(toggle, "Track", Inset(kRim), radius - kRim, kSlate);

  // At 210 by 104 the radius is 52 and the knob's centre travels 53 either way. The knob is 118
  // across, so it overhangs the rim by 7 above and below.
  const float travel = placement.size.x / 2 - radius;
  const float knobRadius = radius + kRim;
  Node& knob = AddPlate(toggle, "Knob", {.position = {-travel, 0}, .size = Vec2(2 * knobRadius)}, knobRadius, kOutline)
                   .GetNode();
  AddPlate(knob, "Lip", Inset(kRim), radius, kSteel);
  AddPlate(knob, "Top", {.position = {0, 5}, .size = {2 * radius - 4, 2 * radius - 10}}, radius, kWhite);

  // Inactive and not interactable: it only holds the value and signals its changes.
  Slider& slider = AddWidget(toggle, "Slider", {.active = false}).Add<Slider>({.interactable = false});
  // A change during a glide cancels the running tween first, or two would pull the knob at once. A
  // value of 0.5 maps to x = 0, the middle.
  slider.ValueChanged.Connect(knob, [&knob, travel](float value) {
    Tween::CancelAll(knob);
    Tween::MoveLocalX(knob, Lerp(-travel, travel, value), 0.2f).Eased(Ease::OutBack).Unscaled();
  });
  return {button, slider, track, knob};
}

}  // namespace zestivo::art
