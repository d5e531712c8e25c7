/*
 * Draws a bubble as two painted discs, the film behind the prize and the glints in front, and
 * animates it. Body, skin, holder and contents are separate nodes, so that growing, wobbling and
 * swaying do not overwrite one another and a caller can scale the contents without upsetting the
 * pop.
 */
#include "game/ui/rewards/bubbles/views/soap_bubble.h"

#include "game/art/effects/bursts.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/model.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"

namespace zestivo {
namespace {

using namespace art;

constexpr Timeline kUnscaled = Timeline::Unscaled;
constexpr int kTextureSize = 128;
// Keeps the film's soft rim inside the picture: at the border `reach` is 1 / 0.97, about 1.03,
// where the film has already faded out.
constexpr float kEdge = 0.97f;
constexpr float kPopSeconds = 0.8f;

/// The colours of a thin film, which run round as `phase` goes from 0 to 1.
Color Iridescence(float phase) {
  // The first and last colours are equal, so the wrap shows no seam: a phase of 1.25 gives the
  // colour at 0.25.
  static const Gradient kSheen{{0, Color::Hex(0x35D6FF)},     {0.22f, Color::Hex(0x8A7BFF)},
                               {0.42f, Color::Hex(0xFF6FD0)}, {0.62f, Color::Hex(0xFFE066)},
                               {0.8f, Color::Hex(0x5CF5C0)},  {1, Color::Hex(0x35D6FF)}};
  return kSheen.At(Repeat(phase, 1));
}

/// Clear in the middle, and ever denser and more colourful where it is seen edge on.
Color FilmAt(Vec2 point) {
  const float reach = glm::length(point) / kEdge;
  const float angle = std::atan2(point.y, point.x);
  // The angle makes one round of the colours and the reach twists it into a spiral. The 3 must
  // stay a whole number, or the ripple would break where the angle jumps from pi to -pi.
  const Color sheen = Iridescence(angle / kTau + 0.9f * reach + 0.09f * std::sin(3 * angle + 5 * reach));
  const float rim = SmoothStep(0.45f, 1, reach);
  const Color film = Lerp(Color::Hex(0xCFF3FF), sheen, SmoothStep(0.3f, 0.85f, reach));
  // The opacity rises from 0.46 in the middle to 0.96 at the rim, before the edge is softened.
  return film.Lighter(0.85f * SmoothStep(0.94f, 0.98f, reach))
      .WithAlpha((0.46f + 0.5f * rim * rim) * Coverage(reach - 1, 0.015f));
}

/// A round-ended streak that follows the rim.
float ArcDistance(Vec2 point, float radius, float middleDegrees, float halfDegrees, float thickness) {
  // The point's angle is clamped to the arc and the distance taken to that nearest spot, less the
  // thickness, so it is negative inside the streak. With a middle of 138 and a half of 17, a point
  // at 170 degrees is measured from 155. A half of 0 gives a round dot.
  const float turn = DeltaAngle(middleDegrees, Degrees(std::atan2(point.y, point.x)));
  const float nearest = Radians(middleDegrees + std::clamp(turn, -halfDegrees, halfDegrees));
  return glm::distance(point, radius * Vec2(std::cos(nearest), std::sin(nearest))) - thickness;
}

Color GlintsAt(Vec2 point) {
  const float sun = std::min(ArcDistance(point, 0.73f, 138, 17, 0.075f), ArcDistance(point, 0.74f, 103, 0, 0.06f));
  const float bounce = ArcDistance(point, 0.8f, -48, 26, 0.03f);
  return kWhite.WithAlpha(0.95f * Coverage(sun, 0.02f) + 0.6f * Coverage(bounce, 0.03f));
}

// `colorAt` is also the key of the cache, so bubbles share one texture for each painter.
Node& AddDisc(Node& skin, std::string name, Color (*colorAt)(Vec2), float depth) {
  // Painted at once rather than on demand: the bubbles first show in a frame of play, where painting would hold it up.
  const TexturePtr texture = Cached(
      [&] {
        // Maps 0 to 1 onto -1 to 1, the span of the sheet, so that the painters work in bubble
        // radii.
        const Bitmap picture = PaintPicture(kTextureSize, [colorAt](Vec2 uv) { return colorAt(uv * 2.0f - 1.0f); });
        return std::make_shared<const Texture>(picture, Sampling{.repeat = false});
      },
      colorAt);
  const MeshPtr sheet = CachedMesh([] { return Sheet({2, 2}); });
  return AddTrim(skin, std::move(name), sheet, {.position = kForward * depth},
                 {.texture = texture, .blend = Blend::Alpha, .lit = false});
}

/// Behind the contents, which should stay in plain view.
void Splash(Node& bubble) {
  const Vec3 place = bubble.Position() + kForward * 3.0f * bubble.WorldScale().x;
  const BurstOptions options{.scale = 1.5f * bubble.WorldScale().x, .timeline = kUnscaled};
  PopRing(bubble, place, Color::Hex(0xB8F0FF), {.scale = 1.2f * options.scale, .timeline = kUnscaled});
  SplashJuice(bubble, place, Color::Hex(0x7FDFFF),
              {.scale = options.scale, .direction = {0, 0.3f, 1}, .timeline = kUnscaled});
  BurstSparkles(bubble, place, options);
}

Clip Wobbling(Node& skin) {
  constexpr Vec3 kWide{1.035f, 0.965f, 1};
  constexpr Vec3 kTall{0.965f, 1.035f, 1};
  // The clip ends in the shape it began with, so the loop does not jump.
  return Clip(1.6f).Scale(skin, {{0, kWide}, {0.8f, kTall, Ease::InOutSine}, {1.6f, kWide, Ease::InOutSine}}).Looping();
}

Clip Bouncing(Node& skin) {
  return Clip(0.8f).Scale(skin, {{0, kOne}, {0.1f, {0.82f, 1.14f, 1}, Ease::OutQuad}, {0.8f, kOne, Ease::OutElastic}});
}

Clip Popping(Node& bubble, Node& skin, Node& holder) {
  // The skin swells and is gone after 0.06 seconds, while the contents swell until 0.15 and shrink
  // to nothing by 0.45. The event waits until 0.8, so a listener that closes the overlay on it
  // does not cut these short.
  return Clip(kPopSeconds)
      .Scale(skin, Curve{{0, 1.1f}, {0.06f, 1.35f, Ease::OutQuad}})
      .Active(skin, {{0, true}, {0.06f, false}})
      .Scale(holder, Curve{{0, 1}, {0.15f, 1.4f, Ease::OutBack}, {0.45f, 0, Ease::InBack}})
      .Call(0, [&bubble] { Splash(bubble); })
      .Event(kPopSeconds, "");
}

}  // namespace

SoapBubble AddSoapBubble(Node& node, MeshPtr contents) {
  Node& body = node.AddChild("Body");
  Node& skin = body.AddChild("Skin");
  AddDisc(skin, "Film", FilmAt, 1).Add<Spin>({.degreesPerSecond = 50, .axis = kForward, .timeline = kUnscaled});
  AddDisc(skin, "Glints", GlintsAt, -1);

  Node& holder = body.AddChild("Holder");
  Node& prize = AddTrim(holder, "Contents", std::move(contents), {}, {.glow = 0.3f});
  prize.Add<Sway>({.degrees = 28, .period = 2.4f, .axis = kUp, .timeline = kUnscaled});

  auto& animator = body.Add<Animator>({.timeline = kUnscaled});
  animator.AddState("Growing", Clip(0.7f).Scale(body, Curve{{0, 0}, {0.7f, 1, Ease::OutElastic}})).Then("Idle", 0.2f);
  // Idle is the one state that leads to a bounce, so a hit does not interrupt growing or popping.
  animator.AddState("Idle", Wobbling(skin)).OnTrigger("Hit", "Bouncing", 0.05f);
  animator.AddState("Bouncing", Bouncing(skin)).Then("Idle", 0.2f);
  animator.AddState("Popping", Popping(node, skin, holder));
  animator.AnyState().OnTrigger("Reset", "Growing").OnTrigger("Pop", "Popping");
  return {animator, prize};
}

}  // namespace zestivo
