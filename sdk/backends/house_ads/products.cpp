/*
 * Holds the list of products and draws them as dancing figures. Add builds a body picture and a
 * separate prop node, then hands the prop to a ProductFigure, whose OnUpdate moves both to the
 * product's own beat. Prepare asks for the same two pictures ahead of time. Poke only resets a
 * timer, and the next updates play the reaction.
 */
#include "sdk/backends/house_ads/products.h"

#include <fmt/core.h>

#include <numbers>

#include "engine/animation/ease.h"
#include "engine/core/time.h"
#include "engine/ui/ui.h"

namespace zestivo::sdk {
namespace {

// The order here is the order in which the products take turns.
constexpr Product kProducts[] = {
    {.art = "sauce",
     .name = "Dragon Burp",
     .kind = "HOT SAUCE",
     .slogan = "One drop. No eyebrows.",
     .sticker = "NOW\nHOTTER",
     .backdrop = Color::Hex(0xFF9A2E),
     .rays = Color::Hex(0xFFE36B),
     .propLift = 0,
     .propStretch = 0.03f,
     .beatsPerSecond = 2.4f},
    {.art = "lolly",
     .name = "Chilly Chili",
     .kind = "ICE LOLLIES",
     .slogan = "The lolly that bites back.",
     .sticker = "MELTS\nITSELF",
     .backdrop = Color::Hex(0x2EC4D6),
     .rays = Color::Hex(0xC9FFF3),
     .propLift = -0.045f,
     .propStretch = 0,
     .beatsPerSecond = 0.9f},
    {.art = "gym",
     .name = "Dumb Bell's",
     .kind = "PEPPER GYM",
     .slogan = "Get shredded, not diced.",
     .sticker = "NO\nLEG DAY",
     .backdrop = Color::Hex(0x9B4FD6),
     .rays = Color::Hex(0xF0A8FF),
     .propLift = 0.055f,
     .propStretch = 0,
     .beatsPerSecond = 1.1f},
};

/// Of the pictures.
constexpr float kAspect = 0.875f;
constexpr float kSwayDegrees = 3;
constexpr float kSquash = 0.025f;
constexpr float kPokeSeconds = 0.5f;

Sprite BodyOf(const Product& product) { return Sprite::Load(fmt::format("ads/{}.svg", product.art)); }
Sprite PropOf(const Product& product) { return Sprite::Load(fmt::format("ads/{}_prop.svg", product.art)); }
Vec2 FigureSize(float height) { return {height * kAspect, height}; }

}  // namespace

// Wraps round the list: with three products, turn 4 gives index 1.
const Product& ProductAt(int turn) { return kProducts[turn % std::ssize(kProducts)]; }

ProductFigure& ProductFigure::Add(Node& parent, const Product& product, Vec2 position, float height) {
  // The pivot is at the bottom centre, so the figure squashes and sways about its feet. The
  // position given is the figure's centre, hence the shift down by half the height: for a height
  // of 400 the feet are 200 lower.
  const Vec2 feet{0.5f, 0};
  Node& figure = AddWidget(parent, "Figure",
                           {.position = position - Vec2(0, height / 2), .size = FigureSize(height), .pivot = feet});
  AddImage(figure, "Body", {.anchor = Anchor::kFill}, {.sprite = BodyOf(product)});
  Image& prop = AddImage(figure.AddChild("Prop"), "Picture", {.anchor = Anchor::kFill}, {.sprite = PropOf(product)});
  // The figure keeps a reference to the product, which must outlive it; those from ProductAt last
  // as long as the program.
  return figure.Add<ProductFigure>(product, *prop.GetNode().Parent(), height);
}

void ProductFigure::Prepare(const Product& product, float height) {
  // The size matches the one Add gives a figure, so pass the same height to both.
  for (const Sprite& picture : {BodyOf(product), PropOf(product)}) picture.Prepare(FigureSize(height));
}

void ProductFigure::OnUpdate() {
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  // A sway takes two beats.
  _beats = std::fmod(_beats + Time::UnscaledDelta() * _product.beatsPerSecond, 2.0f);
  // A share of the poke's half second, from 0 at the poke to 1, where it rests.
  _sincePoke = std::min(1.0f, _sincePoke + Time::UnscaledDelta() / kPokeSeconds);
  const float pulse = std::sin(_beats * kTurn);
  const float squash = kSquash * pulse - 0.2f * Eased(Ease::Punch, _sincePoke);
  // Width and height change in opposite directions: a squash of 0.025 gives 0.975 by 1.025.
  GetNode().SetLocalScale({1 - squash, 1 + squash, 1});
  GetNode().SetLocalEuler({0, 0, kSwayDegrees * std::sin(_beats * kTurn / 2)});

  // Maps the pulse from -1..1 to 0..1, so the prop moves to one side of its rest position only.
  const float swing = (pulse + 1) / 2;
  _prop->SetLocalPosition({0, _product.propLift * _height * swing, 0});
  // The width shrinks four times as much as the height grows: a propStretch of 0.03 gives 0.88 by
  // 1.03 at full swing.
  _prop->SetLocalScale({1 - 4 * _product.propStretch * swing, 1 + _product.propStretch * swing, 1});
}

void AddAdMark(Node& parent, const Placement& placement) {
  // Corners and text scale with the height: a mark 40 high has text of size 26.4.
  const float height = placement.size.y;
  Image& mark = AddImage(parent, "AdMark", placement,
                         {.sprite = Sprite::RoundedBox(height / 3), .tint = theme::kInk.WithAlpha(0.8f)});
  AddLabel(mark.GetNode(), "Text", {.anchor = Anchor::kFill}, "AD",
           {.size = height * 0.66f, .outline = 0, .weight = 0.025f});
}

}  // namespace zestivo::sdk
