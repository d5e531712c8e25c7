/*
 * Builds a thermometer from generated SVG pictures: a static glass, a column laid over its bore
 * and a chili at the top. The column shows the gauge's value by being revealed upwards through its
 * fill amount. Ticks, bore and column share the glass picture's units, so they have to be changed
 * together. The caller gets back the two parts that change during play, the column and the chili's
 * node.
 */
#include "game/minigames/peppermeter/heat_gauge.h"

#include <fmt/core.h>

#include "game/art/palette.h"
#include "game/art/widgets/icons.h"

namespace zestivo::peppermeter {
namespace {

using art::SvgColor;

// Both the glass's viewBox and its widget's size, which makes one picture unit one widget unit.
// Half its width is 85, the x that the bore and the bulb are drawn around.
constexpr Vec2 kSize{170, 820};
/// The bore of the tube, in the picture's units from its top left.
constexpr float kBoreTop = 58;
constexpr float kBoreBottom = 700;
constexpr float kBoreWidth = 46;
// Must not be zero: the level manager's shake multiplies the icon's resting angle.
constexpr float kIconTilt = 14;

Sprite Glass() {
  std::string ticks;
  for (int i = 1; i < 10; ++i) {
    // Tenths of the bore, counted from its bottom: i = 5 gives 700 - 642 * 0.5 = 379, the height
    // of a half-filled column, and gets the longer stroke.
    const float y = kBoreBottom - (kBoreBottom - kBoreTop) * i / 10.0f;
    ticks += fmt::format(R"(<path d="M{} {} h{}" stroke="{}" stroke-width="8" stroke-linecap="round"/>)", 122, y,
                         i % 5 ? 16 : 28, SvgColor(art::kOutline));
  }
  // The red neck from y = 660 covers the bore's last 40 units, so some red shows even at a fill of
  // zero. fmt reads a single brace as a field, so a literal one has to be doubled.
  return Sprite::FromSvg(fmt::format(
      R"svg(<svg viewBox="0 0 {w} {h}">
        <rect x="37" y="16" width="96" height="720" rx="48" fill="{out}"/><circle cx="85" cy="736" r="76" fill="{out}"/>
        <rect x="51" y="30" width="68" height="700" rx="34" fill="#FFFFFF"/><circle cx="85" cy="736" r="62" fill="#FFFFFF"/>
        <rect x="{bx}" y="{bt}" width="{bw}" height="{bh}" rx="23" fill="{bore}"/>
        <circle cx="85" cy="736" r="48" fill="{hot}"/><rect x="{bx}" y="660" width="{bw}" height="60" fill="{hot}"/>
        <circle cx="68" cy="718" r="14" fill="#FFFFFF" opacity="0.6"/>
        <path d="M62 60 V640" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round" opacity="0.9"/>{ticks}</svg>)svg",
      fmt::arg("w", kSize.x), fmt::arg("h", kSize.y), fmt::arg("out", SvgColor(art::kOutline)),
      fmt::arg("bx", 85 - kBoreWidth / 2), fmt::arg("bt", kBoreTop), fmt::arg("bw", kBoreWidth),
      fmt::arg("bh", kBoreBottom - kBoreTop), fmt::arg("bore", SvgColor(Color::Hex(0xE6E1F2))),
      fmt::arg("hot", SvgColor(art::kRed)), fmt::arg("ticks", ticks)));
}

/// The column, yellow at the foot and red at the head.
Sprite Mercury() {
  // The 46 by 642 repeats the bore's width and height (700 - 58) as literals; change them along
  // with the constants, or the picture loses its widget's proportions.
  return Sprite::FromSvg(fmt::format(
      R"svg(<svg viewBox="0 0 46 642"><defs><linearGradient id="g" x1="0" y1="1" x2="0" y2="0">
        <stop offset="0" stop-color="{0}"/><stop offset="0.5" stop-color="{1}"/><stop offset="1" stop-color="{2}"/>
        </linearGradient></defs><rect width="46" height="642" rx="23" fill="url(#g)"/>
        <rect x="9" y="14" width="9" height="614" rx="4.5" fill="#FFFFFF" opacity="0.45"/></svg>)svg",
      SvgColor(art::kRed), SvgColor(art::kOrange), SvgColor(Color::Hex(0xFF2A1A))));
}

Sprite Chili() {
  // The stem is one path stroked twice, 22 wide and then 10, which leaves 6 units of outline on
  // either side.
  return Sprite::FromSvg(fmt::format(
      R"svg(<svg viewBox="0 0 200 200">
        <path d="M70 18 C95 2 128 14 134 40 C160 34 178 52 168 78 C186 100 168 132 140 124" fill="{flame}" stroke="{out}"
          stroke-width="9" stroke-linejoin="round"/>
        <path d="M60 70 C20 100 24 160 58 188 C70 196 82 186 76 172 C62 140 84 108 122 92 C134 86 132 66 116 62 C98 56 78 58 60 70Z"
          fill="{red}" stroke="{out}" stroke-width="10" stroke-linejoin="round"/>
        <path d="M104 64 C110 42 126 34 146 34" fill="none" stroke="{out}" stroke-width="22" stroke-linecap="round"/>
        <path d="M104 64 C110 42 126 34 146 34" fill="none" stroke="{stem}" stroke-width="10" stroke-linecap="round"/>
        <path d="M54 100 C44 118 44 140 52 158" fill="none" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round"
          opacity="0.6"/></svg>)svg",
      fmt::arg("flame", SvgColor(art::kYellow)), fmt::arg("out", SvgColor(art::kOutline)),
      fmt::arg("red", SvgColor(art::kRed)), fmt::arg("stem", SvgColor(art::kStem))));
}

}  // namespace

HeatGauge AddHeatGauge(Node& canvas, float startingFill) {
  Node& gauge = AddImage(canvas, "HeatGauge", {.anchor = Anchor::kRight, .position = {-100, 60}, .size = kSize},
                         {.sprite = Glass()})
                    .GetNode();
  // The picture's units are the widget's: the bore is placed from the top.
  Image& fill = AddImage(gauge, "Mercury",
                         {.anchor = Anchor::kTop,
                          .position = {0, -kBoreTop},
                          .size = {kBoreWidth, kBoreBottom - kBoreTop},
                          .pivot = {0.5f, 1}},
                         {.sprite = Mercury(), .fill = Fill::Upwards, .fillAmount = startingFill});
  Image& icon = AddImage(gauge, "PepperIcon",
                         {.anchor = Anchor::kTop, .position = {-30, 30}, .size = Vec2(170), .rotation = kIconTilt},
                         {.sprite = Chili()});
  return {fill, icon.GetNode()};
}

}  // namespace zestivo::peppermeter
