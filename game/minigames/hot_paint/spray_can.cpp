/*
 * Builds the can, prints its label and makes the mist it sprays. The metal and the label are
 * separate parts of one cached mesh, so a level can change the label's texture without touching
 * the shape. Heights count down from the nozzle at the origin, which puts the body below zero.
 */
#include "game/minigames/hot_paint/spray_can.h"

#include <fmt/core.h>

#include "engine/render/image_io.h"
#include "game/art/effects/particle_looks.h"
#include "game/art/model.h"
#include "game/art/shapes/solids.h"
#include "game/art/widgets/icons.h"

namespace zestivo::hot_paint {
namespace {

using namespace art;

constexpr float kRadius = 0.43f;
constexpr float kLabelTop = -0.5f;
constexpr float kLabelBottom = -1.85f;

Shape Metalwork() {
  const Shape base = Lathe({{0, kLabelBottom - 0.09f},
                            {kRadius + 0.03f, kLabelBottom - 0.09f, 0.04f},
                            {kRadius + 0.02f, kLabelBottom + 0.02f},
                            {0, kLabelBottom + 0.02f}});
  const Shape dome = Lathe({{0, kLabelTop - 0.02f},
                            {kRadius + 0.03f, kLabelTop - 0.02f},
                            {kRadius + 0.03f, kLabelTop + 0.08f, 0.04f},
                            {kRadius - 0.04f, kLabelTop + 0.08f},
                            {kRadius - 0.08f, -0.22f, 0.16f},
                            {0.19f, -0.2f},
                            {0.19f, -0.13f, 0.03f},
                            {0, -0.13f}});
  const Shape button = Rod(0.135f, 0.27f, 0.06f).Painted(kOutline.Lighter(0.12f)) +
                       Rod(0.05f, 0.1f, 0.02f, 8).Placed({0, 0.02f, 0.13f}, {90, 0, 0});
  // The button joins after the painting, so it is not turned to steel.
  return (base + dome).Painted(kSteel.Lighter(0.35f)) + button;
}

MeshPtr CanMesh() {
  return Cached([] {
    // A lathe's texture starts at +x, so this brings the label's middle to the front.
    const Shape label = Lathe({{kRadius, kLabelBottom}, {kRadius, kLabelTop}}).Turned({0, -90, 0});
    // The order sets the material index: metal is 0 and the label 1, which is the one
    // ApplyLevelRule gives a texture.
    return std::make_shared<const Mesh>(std::vector{Metalwork().Data(), label.Data()});
  });
}

}  // namespace

MeshRenderer& AddSprayCan(Node& parent, const NodeSettings& placement) {
  auto& can = AddModel(parent, "Can", CanMesh(), placement).Get<MeshRenderer>();
  can.Materials.push_back({.glow = 0.25f});
  can.ReceivesShadow = false;
  return can;
}

TexturePtr LabelOf(const Layout& layout) {
  // The badge is centred at x = 128, halfway along the strip, which CanMesh turns to the front. An
  // emblem 100 across shrinks to 58 in the layout's paint, inside a badge 74 across, and a yellow
  // copy of 28 lies on it. Braces are placeholders for fmt, so a literal one would have to be
  // doubled.
  constexpr const char* kSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="128">
    <rect width="256" height="128" fill="{0}"/>
    <path d="M0 8H256V17H0Z M0 111H256V120H0Z" fill="{1}"/>
    <circle cx="128" cy="64" r="37" fill="#FFF8F2" stroke="{3}" stroke-width="5"/>
    <path transform="translate(128 63) scale(0.58)" d="{2}" fill="{0}"/>
    <path transform="translate(128 68) scale(0.28)" d="{2}" fill="#FFD514"/></svg>)svg";
  const auto print = [&] {
    const std::string svg =
        fmt::format(kSvg, SvgColor(layout.paint), SvgColor(layout.accent), layout.emblem, SvgColor(kOutline));
    return std::make_shared<const Texture>(RasterizeSvg(svg, 256, 128));
  };
  return Cached(print, &layout);
}

ParticleEmitter& AddMist(Node& nozzle) {
  // A puff travels between 14 * 0.17 = 2.4 and 19 * 0.27 = 5.1 units before it dies. Its colour
  // over life is a white that fades out; the level's hue comes from Options.color.
  auto& mist =
      nozzle.AddChild("Mist").Add<ParticleEmitter>({.rate = 150,
                                                    .shape = EmitterShape::Cone(12, 0.02f),
                                                    .lifetime = {0.17f, 0.27f},
                                                    .speed = {14, 19},
                                                    .size = {0.14f, 0.5f},
                                                    .angle = {0, 360},
                                                    .sizeOverLife = {{0, 0.25f}, {1, 1.3f}},
                                                    .colorOverLife = {{0.3f, kWhite.WithAlpha(0.9f)}, {1, kClear}},
                                                    .look = CloudLook()});
  // Stays off until ActivateSpray; SprayJet lays no paint while it is off.
  mist.SetEmitting(false);
  return mist;
}

}  // namespace zestivo::hot_paint
