/*
 * Builds a product's poster and keeps it moving. `OnCreate` adds the backdrop first, then the
 * stage with the figure, then the lettering, so that later parts lie over earlier ones. Parts that
 * spring in are made by `AddEntering`, which records them with their delays for `OnUpdate`. All
 * motion is computed afresh from `_age` in each frame, so nothing drifts. `Prepare` has to ask for
 * the same sprites and sizes that the building steps use.
 */
#include "sdk/backends/house_ads/ad_poster.h"

#include <fmt/core.h>

#include "engine/animation/ease.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/ui/slab.h"
#include "engine/ui/ui.h"

namespace zestivo::sdk {
namespace {

constexpr int kBitCount = 12;
constexpr float kSpringSeconds = 0.4f;
constexpr float kRayDegreesPerSecond = 14;
constexpr float kRaysSize = 1150;
constexpr float kRaysScale = 2;
// Relative to the middle of the stage: 22 - 500 puts it at -478, just above the figure's lower
// edge.
constexpr Placement kShadow{.position = {0, 22 - AdPoster::kFigureHeight / 2}, .size = {600, 90}};

Sprite Rays() { return Sprite::Load("ads/rays.svg"); }

/// Spreads the numbers 0, 1, 2... evenly over [0, 1), with no pattern that shows.
float Scatter(int index, float step) { return glm::fract(0.3f + static_cast<float>(index) * step); }

}  // namespace

void AdPoster::Prepare(const Product& product) {
  // The size on screen, 2300 units, since `AddBackdrop` scales the image up. A change to either
  // constant reaches both places.
  Rays().Prepare(Vec2(kRaysSize * kRaysScale));
  // The stage springs in: halfway, it needs rasters that its full size would not serve.
  for (const float share : {1.0f, 0.5f}) {
    Sprite::Circle().Prepare(kShadow.size * share);
    ProductFigure::Prepare(product, kFigureHeight * share);
  }
}

void AdPoster::OnCreate() {
  AddBackdrop();
  Node& stage = AddEntering("Stage", {.position = kFigurePosition}, 0);
  AddImage(stage, "Shadow", kShadow,
           {.sprite = Sprite::Circle(), .tint = _product.backdrop.Darker(0.6f).WithAlpha(0.35f)});
  _figure = ProductFigure::Add(stage, _product, {0, 0}, kFigureHeight);
  AddLettering();
}

void AdPoster::AddBackdrop() {
  Node& node = GetNode();
  AddImage(node, "Backdrop", {.anchor = Anchor::kFill}, {.tint = _product.backdrop});
  _rays = AddImage(node, "Rays", {.position = kFigurePosition, .size = Vec2(kRaysSize), .scale = kRaysScale},
                   {.sprite = Rays(), .tint = _product.rays})
              .GetNode();
  const Sprite bit = Sprite::Load(fmt::format("ads/{}_bit.svg", _product.art));
  for (int i = 0; i < kBitCount; ++i) {
    const Placement place{.size = Vec2(130), .scale = Lerp(0.55f, 1.0f, Scatter(i, 0.43f))};
    _bits.push_back(AddImage(node, "Bit", place, {.sprite = bit}).GetNode());
  }
  // The bits were all made at the same spot, so they are spread out now and not only at the first
  // update.
  MoveBits();
}

void AdPoster::AddLettering() {
  Node& name = AddEntering("Name", {.position = {0, 715}, .size = {980, 200}, .rotation = 3}, 0.08f);
  AddLabel(name, "Text", {.anchor = Anchor::kFill}, _product.name, {.size = 156, .weight = 0.026f, .shadow = 0.08f});
  Node& kind = AddEntering("Kind", {.position = {0, 566}, .size = {520, 108}, .rotation = 3}, 0.16f);
  AddSign(kind, 40, theme::kTitle, theme::kTitleLip, _product.kind, 58);

  // The outer node takes the scale of the entrance, and the star inside it takes the rocking.
  Node& sticker = AddEntering("Sticker", {.position = {365, -290}}, 0.45f);
  _sticker = AddImage(sticker, "Star", {.size = Vec2(310)}, {.sprite = Sprite::Load("ads/sticker.svg")}).GetNode();
  AddLabel(*_sticker, "Text", {.position = {0, 10}, .size = {210, 150}}, _product.sticker,
           {.size = 52, .color = theme::kInk, .outline = 0, .weight = 0.03f, .lineHeight = 1});

  Node& slogan = AddEntering("Slogan", {.position = {0, -590}, .size = {920, 140}, .rotation = -1.5f}, 0.28f);
  AddLabel(AddSlab(slogan, 44, theme::kPaper, theme::kPaperLip), "Text", {.anchor = Anchor::kFill, .size = {-70, 0}},
           _product.slogan, {.size = 68, .color = theme::kInk, .outline = 0, .weight = 0.02f});

  // The ad mark and the small print skip `AddEntering`, so they stand at full size from the start.
  AddAdMark(GetNode(), {.anchor = Anchor::kTopLeft, .position = {95, -78}, .size = {110, 66}});
  AddLabel(GetNode(), "SmallPrint", {.anchor = Anchor::kBottom, .position = {0, 42}}, "Not a real product. Sadly.",
           {.size = 34, .color = _product.backdrop.Darker(0.8f), .outline = 0});
}

// The scale of 0 keeps the node unseen until its delay has passed. The longest delay, the
// sticker's 0.45 seconds, ends the entrances at 0.85.
Node& AdPoster::AddEntering(std::string name, const Placement& placement, float delay) {
  Node& node = AddWidget(GetNode(), std::move(name), placement);
  node.SetLocalScale(0);
  _entrances.push_back({node, delay});
  return node;
}

void AdPoster::OnUpdate() {
  // Unscaled time keeps the poster moving while the game's time is stopped, and the cap keeps one
  // long frame from skipping the entrances.
  _age += std::min(Time::UnscaledDelta(), Time::kMaxDelta);
  // The share is negative before the delay and above 1 after the spring, so this counts on `Eased`
  // to hold its end values.
  for (const auto& [node, delay] : _entrances)
    node->SetLocalScale(Eased(Ease::OutBack, (_age - delay) / kSpringSeconds));
  _rays->SetLocalEuler({0, 0, -kRayDegreesPerSecond * _age});
  _sticker->SetLocalEuler({0, 0, -12 + 6 * std::sin(4 * _age)});
  MoveBits();
}

// Lets the bits rise in two columns, even ones on the left and odd ones on the right, and start
// again from below.
void AdPoster::MoveBits() const {
  // The extra 200 units put the turning points 100 beyond each edge. A bit of 130 units reaches at
  // most 92 from its middle, even when tilted, so its jump back down isn't seen.
  const float travel = Screen::Height() + 200;
  for (int i = 0; i < kBitCount; ++i) {
    const float side = i % 2 == 0 ? -1 : 1;
    const float sway = std::sin(1.7f * _age + static_cast<float>(i));
    // The bits start a twelfth of the way apart, and one trip takes from 12.5 to 20 seconds. Bit 3
    // starts at 0.25, a quarter of the travel below the middle.
    const float risen = glm::fract(static_cast<float>(i) / kBitCount + _age * Lerp(0.05f, 0.08f, Scatter(i, 0.29f)));
    _bits[i]->SetLocalPosition(
        {side * Lerp(290.0f, 490.0f, Scatter(i, 0.62f)) + 24 * sway, (risen - 0.5f) * travel, 0});
    _bits[i]->SetLocalEuler({0, 0, 18 * sway});
  }
}

}  // namespace zestivo::sdk
