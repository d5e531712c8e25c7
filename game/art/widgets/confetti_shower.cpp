/*
 * Draws a burst of confetti without stepping any piece from frame to frame. Activation rolls a new
 * set of pieces and sets the clock back to zero, and updates only advance that clock. Drawing
 * turns the clock into an age for each piece and works out its place, turn, flip and size from
 * that age.
 */
#include "game/art/widgets/confetti_shower.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/painter.h"
#include "game/art/palette.h"
#include "game/art/widgets/icons.h"

namespace zestivo::art {
namespace {

constexpr std::array kColors{kRed, kYellow, kGreen, kSkyBlue, kPink, kOrange, kPurple.Lighter(0.25f), kWhite};
constexpr float kMuzzleHeight = 0.22f;
constexpr float kAirDrag = 4.5f;
constexpr float kShrinkSeconds = 0.35f;

}  // namespace

ConfettiShower::ConfettiShower(Settings settings)
    : _settings(settings), _paper(Icon("confetti")), _star(Icon("sparkle")) {}

void ConfettiShower::OnEnable() {
  // The seed counts activations, so a second showing rolls different pieces from the first.
  RandomStream random(++_showings);
  _time = 0;
  _pieces.clear();
  for (int i = 0; i < _settings.count; ++i) {
    const bool star = i % 7 == 0;
    // The product of two unit rolls crowds births towards the start, with a mean of a quarter of
    // the duration. No piece outlives duration plus maxLifetime, 2.55 s with the defaults.
    _pieces.push_back({.side = i % 2 == 0 ? -1.0f : 1.0f,
                       .birth = _settings.duration * random.Unit() * random.Unit(),
                       .lifetime = _settings.maxLifetime * random.Range(0.7f, 1),
                       .reach = {random.Range(0.03f, 0.54f), random.Range(0.15f, 0.95f)},
                       .fallSpeed = random.Range(0.16f, 0.3f),
                       .turnRate = random.Range(-5, 5),
                       .flipRate = star ? 0 : random.Range(6, 13),
                       .halfSize = star ? Vec2(28) : Vec2(random.Range(15, 25), random.Range(10, 14)),
                       .color = kColors[random.Int(0, kColors.size())],
                       .star = star});
  }
}

void ConfettiShower::OnUpdate() { _time += Time::UnscaledDelta(); }

// At age 0 a left piece is at x = 0.5 - 0.53 = -0.03, just outside the edge. With flown at 1 and a
// reach of 0.54 it gets to about 0.51, past the middle.
Vec2 ConfettiShower::PlaceOf(const Piece& piece, float age, const Rect& rect) {
  const float flown = Damp(kAirDrag, age);
  const float flutter = 0.02f * flown * std::sin(age * piece.turnRate);
  const Vec2 share{0.5f + piece.side * (0.53f - piece.reach.x * flown) + flutter,
                   kMuzzleHeight + piece.reach.y * flown - piece.fallSpeed * age};
  return rect.min + share * rect.Size();
}

void ConfettiShower::Draw(Painter& painter, const Rect& rect) const {
  const TextureRegion paper = painter.RegionOf(_paper, Vec2(1.5f));
  const TextureRegion star = painter.RegionOf(_star, Vec2(0.6f));
  for (const Piece& piece : _pieces) {
    const float age = _time - piece.birth;
    if (age < 0 || age > piece.lifetime) continue;

    // Paper seen edge on keeps 0.15 of its height and is darkened most. A star's flip rate is 0,
    // so its cosine stays 1 and it keeps its full height and colour.
    const float flip = std::abs(std::cos(age * piece.flipRate));
    const Vec2 half =
        piece.halfSize * Vec2(1, Lerp(0.15f, 1.0f, flip)) * Clamp01((piece.lifetime - age) / kShrinkSeconds);
    const Vec2 centre = PlaceOf(piece, age, rect);
    const Vec2 along{std::cos(age * piece.turnRate), std::sin(age * piece.turnRate)};
    const TextureRegion& region = piece.star ? star : paper;
    // Built round the origin, so that the quad turns about its own centre before it is moved into
    // place.
    Quad quad = MakeQuad({-half, half}, region.uv, {});
    for (DrawVertex& corner : quad) {
      const Vec2 offset = along * corner.position.x + Vec2(-along.y, along.x) * corner.position.y;
      corner.position.x = centre.x + offset.x;
      corner.position.y = centre.y + offset.y;
    }
    painter.Picture(region.texture, quad, piece.color.Darker(0.25f * (1 - flip)));
  }
}

ConfettiShower& AddConfettiShower(Node& parent, ConfettiShower::Settings settings) {
  return AddWidget(parent, "Confetti", Inset(0)).Add<ConfettiShower>(settings);
}

}  // namespace zestivo::art
