/*
 * Models the hay loft, its bales and the pig from simple solids, and places them in the scene. The
 * shape functions return bare geometry, which Mesh and BaleMesh hand to CachedMesh; AddLoft and
 * AddPig then hang the meshes on nodes. The pen is laid out from the constants of the board, so
 * beams and gate line up with the cells that the rules use. What looks random comes from Hash with
 * fixed inputs, so it is the same on every build. WarmUpLoft asks for the bales, the bedding and
 * the larger shapes ahead of play.
 */
#include "game/minigames/block_puzzle/loft.h"

#include "game/art/food/peppers.h"
#include "game/art/props/kitchenware.h"
#include "game/art/props/outdoors.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"

namespace zestivo::block_puzzle {
namespace {

constexpr Color kStraw = Color::Hex(0xF2C14E);
constexpr Color kStrawLight = Color::Hex(0xFFE08A);
constexpr Color kStrawDark = Color::Hex(0xC98F2E);
constexpr Color kTwine = Color::Hex(0xB5462E);
constexpr Color kBeam = Color::Hex(0x8A5532);
constexpr Color kFloorWood = Color::Hex(0xB7774A);
constexpr Color kPigPink = Color::Hex(0xFFA3B5);
constexpr Color kSnout = Color::Hex(0xFF7E98);
constexpr Color kHoof = Color::Hex(0x7A3B3B);
constexpr Color kEye = Color::Hex(0x2B1B2A);

constexpr float kBaleHeight = 1.7f;
constexpr float kBaleWidth = 2.7f;
constexpr float kBeamHeight = 1.1f;

// A repeatable number from 0 up to 1 for a pair of inputs. Subtracting the floor, not the
// truncated value, keeps it from going negative when the sine is negative.
float Hash(float x, float y) {
  const float s = std::sin(x * 12.9898f + y * 78.233f) * 43758.5453f;
  return s - std::floor(s);
}

art::Shape Bale(int size) {
  // Leaves a gap of 0.25 between bales that meet end to end: a bale of size 2 is 5.75 long in its
  // 6 units. Across the axis, kBaleWidth leaves 0.3 of the 3-unit cell.
  const float length = kCell * size - 0.25f;
  // Straw streaks run along the bale, which is also the way it slides.
  art::Shape body = art::Box({length, kBaleHeight, kBaleWidth}, 0.35f, 2)
                        .PaintedBy(
                            [](Vec3 p) {
                              // Rounding makes strips a seventh of a unit wide, and p.x is left
                              // out so that a strip keeps its tone from end to end.
                              const float streak = Hash(std::round(p.z * 7), std::round(p.y * 7));
                              // Painting comes before the shape is raised, so p.y runs from -0.85
                              // to 0.85 and the shade from 0.8 at the bottom to 1 at the top.
                              // Painted after the move, the whole upper half would be at 1.
                              const float shade = 0.8f + 0.2f * Clamp01(p.y / kBaleHeight + 0.5f);
                              const Color base = Lerp(kStrawDark, kStrawLight, streak * 0.8f + 0.1f);
                              return Lerp(kStrawDark, base, shade);
                            },
                            art::kMatte)
                        .Moved({0, kBaleHeight / 2, 0});
  // Two cords along its length.
  for (const float z : {-0.62f, 0.62f}) {
    // The extra 0.06 lets the cords stand 0.03 out of the bale on top and at the ends; at equal
    // size their faces would coincide with the straw's and flicker.
    body += art::Box({length + 0.06f, kBaleHeight + 0.06f, 0.14f}, 0.05f)
                .Painted(kTwine, art::kSatin)
                .Moved({0, kBaleHeight / 2, z});
  }
  // Loose tufts at both ends.
  for (const float end : {-1.0f, 1.0f}) {
    // The four tufts climb in a diagonal, from y = 0.35 and z = -0.9 to y = 1.4 and z = 0.9. They
    // start 0.05 inside the bale, so no gap shows at the root.
    for (int i = 0; i < 4; ++i) {
      const float y = 0.35f + 0.35f * i;
      const float z = -0.9f + 0.6f * i;
      body +=
          art::Capsule({end * (length / 2 - 0.05f), y, z}, {end * (length / 2 + 0.25f), y + 0.15f, z + 0.1f}, 0.07f, 5)
              .Painted(kStrawLight, art::kMatte);
    }
  }
  return body;
}

// The pig faces +z, towards the door, with its hooves on y = 0. The head is a shape of its own so
// that the animator can turn it separately.
art::Shape PigBody() {
  art::Shape body = art::Ellipsoid({0.95f, 0.85f, 1.25f}, 18).Painted(kPigPink, art::kSatin).Moved({0, 1.05f, 0});
  for (const float x : {-0.5f, 0.5f}) {
    for (const float z : {-0.65f, 0.65f}) {
      body += art::Rod(0.22f, 0.6f, 0.08f, 10).Painted(kPigPink, art::kSatin).Moved({x, 0.35f, z});
      body += art::Rod(0.23f, 0.14f, 0.04f, 10).Painted(kHoof, art::kSatin).Moved({x, 0.07f, z});
    }
  }
  // A curly tail at the back.
  body += art::Torus(0.16f, 0.06f, 12, 6).Painted(kSnout, art::kSatin).Placed({0, 1.35f, -1.28f}, {90, 0, 0});
  return body;
}

// Modelled around the centre of the head, which is therefore the point it nods and turns about;
// AddPig lifts it into place.
art::Shape PigHead() {
  art::Shape head = art::Ball(0.7f, 18).Painted(kPigPink, art::kSatin);
  head += art::Rod(0.3f, 0.28f, 0.1f, 14).Painted(kSnout, art::kSatin).Placed({0, -0.1f, 0.66f}, {90, 0, 0});
  for (const float x : {-0.1f, 0.1f}) {
    head += art::Ball(0.06f, 6).Painted(art::kMouth, art::kSatin).Moved({x, -0.1f, 0.82f});
  }
  for (const float x : {-0.28f, 0.28f}) {
    head += art::Ball(0.1f, 8).Painted(kEye, art::kGlossy).Moved({x, 0.2f, 0.58f});
    // The glint is shifted by +0.03 on both eyes and not mirrored, so that both seem lit from the
    // same side.
    head += art::Ball(0.035f, 5).Painted(kWhite, art::kGlossy).Moved({x + 0.03f, 0.25f, 0.66f});
    head +=
        art::Ellipsoid({0.12f, 0.07f, 0.02f}, 8).Painted(art::kBlush, art::kMatte).Moved({x * 1.55f, -0.12f, 0.58f});
  }
  for (const float side : {-1.0f, 1.0f}) {
    head += art::Ellipsoid({0.22f, 0.3f, 0.07f}, 10)
                .Painted(kSnout, art::kSatin)
                .Placed({side * 0.45f, 0.62f, 0.05f}, {-25, 0, side * -35});
  }
  return head;
}

// Lies along x, centred, with its underside on y = 0. The side beams are turned by 90 degrees
// where they are placed.
art::Shape Beam(float length) {
  return art::Box({length, kBeamHeight, 0.8f}, 0.12f).Painted(kBeam, art::kSatin).Moved({0, kBeamHeight / 2, 0});
}

/// The two leaves of the gate, swung open outwards, on chunky posts.
art::Shape Gate() {
  constexpr Color kGateWood = Color::Hex(0xE0A868);
  art::Shape gate;
  for (const float side : {-1.0f, 1.0f}) {
    // A leaf is built with its hinge at x = 0 and reaches along +x.
    art::Shape leaf;
    for (const float y : {0.4f, 1.0f}) {
      leaf += art::Box({1.4f, 0.26f, 0.2f}, 0.06f).Painted(kGateWood, art::kSatin).Moved({0.75f, y, 0});
    }
    leaf += art::Box({0.24f, 1.3f, 0.22f}, 0.06f).Painted(kGateWood, art::kSatin).Moved({1.35f, 0.7f, 0});
    leaf += art::Box({1.6f, 0.2f, 0.18f}, 0.05f).Painted(kGateWood, art::kSatin).Placed({0.75f, 0.7f, 0}, {0, 0, 22});
    // The order matters: mirror the leaf, swing it about its hinge at the origin, and only then
    // carry it to its post. Moved first, it would swing about the middle of the gateway.
    gate += leaf.Scaled({side, 1, 1}).Turned({0, side * -70, 0}).Moved({side * -1.55f, 0, 0});
    gate += art::Rod(0.3f, 1.6f, 0.1f, 12).Painted(kBeam, art::kSatin).Moved({side * 1.6f, 0.8f, 0});
  }
  return gate;
}

/// Straws strewn over the floor, a few hundred in one draw.
art::Shape LooseStraw() {
  art::Shape straw;
  for (int i = 0; i < 160; ++i) {
    // The second argument of Hash gives each property its own number, so place, turn and colour do
    // not follow one another. The spread is x from -15 to 15 and z from -3.5 to 30.5.
    const float x = (Hash(i, 1) - 0.5f) * 30;
    const float z = (Hash(i, 2) - 0.5f) * 34 + 13.5f;
    const bool onBoard = std::abs(x) < 6.6f && z > 5.4f && z < 21.6f;
    // Drops about seven in ten straws on and just around the board, so that the pen stays easy to
    // read.
    if (onBoard && Hash(i, 5) < 0.7f) continue;
    const float turn = Hash(i, 3) * 180;
    const Color color = Lerp(kStrawDark, kStrawLight, Hash(i, 4));
    straw += art::Box({0.9f, 0.04f, 0.07f}, 0.01f).Painted(color, art::kMatte).Placed({x, 0.03f, z}, {0, turn, 0});
  }
  return straw;
}

art::Shape StrawHeap() {
  // Centred on y = 0, so only the upper half of the ellipsoid rises above the floor, to a height
  // of 1.1.
  art::Shape heap = art::Ellipsoid({2.4f, 1.1f, 1.8f}, 14).Painted(kStraw, art::kMatte);
  for (int i = 0; i < 18; ++i) {
    // Each straw stands 0.35 of a turn, or 126 degrees, on from the last. Directions would repeat
    // only after 20 straws, so these 18 all differ.
    const float a = i * 0.35f * kTau;
    const Vec3 root{std::cos(a) * 1.6f, 0.5f, std::sin(a) * 1.2f};
    heap += art::Capsule(root, root + Vec3{std::cos(a) * 0.7f, 0.4f, std::sin(a) * 0.5f}, 0.06f, 5)
                .Painted(kStrawLight, art::kMatte);
  }
  return heap;
}

art::Shape Pitchfork() {
  art::Shape fork = art::Capsule({0, 0.1f, -2.6f}, {0, 0.1f, 1.2f}, 0.08f, 8).Painted(art::kWood, art::kSatin);
  fork += art::Box({0.9f, 0.08f, 0.1f}, 0.03f).Painted(art::kSteel, art::kGlossy).Moved({0, 0.1f, 1.25f});
  for (const float x : {-0.4f, 0.0f, 0.4f}) {
    fork += art::Capsule({x, 0.1f, 1.25f}, {x, 0.1f, 2.1f}, 0.04f, 6).Painted(art::kSteel, art::kGlossy);
  }
  return fork;
}

art::Shape PepperCrate() {
  art::Shape crate = art::Crate({3, 1.2f, 2.2f});
  const Color colors[] = {art::kRed, art::kOrange, art::kGreen, art::kRed, art::kYellow, art::kRed};
  for (int i = 0; i < 6; ++i) {
    // Two rows of three: i % 3 picks the column and the whole-number division i / 3 the row, so i
    // = 4 lands at x = 0 and z = 0.45. The loop's limit must match the length of colors.
    const Vec3 at{-1 + (i % 3) * 1.0f, 1.25f, -0.45f + (i / 3) * 0.9f};
    crate += art::Pepper({art::PepperKind::Chili, colors[i], art::Detail::Crowd}).Placed(at, {0, 30.0f * i, 90}, 0.55f);
  }
  return crate;
}

TexturePtr StrawBedding() {
  // Painted on the first call and then shared by later ones, which is why WarmUpLoft calls this
  // and drops the result.
  static const TexturePtr texture = art::PaintTexture(256, [](Vec2 uv) {
    constexpr Color kBedding = Color::Hex(0xEDBE7C);
    // Straws lying both ways over a soft mottle.
    float straw = 0;
    // Uneven cell counts stretch the noise into strands: 5 by 70 one way, 70 by 5 the other.
    // SmoothStep keeps only its peaks, and max lays the strands over one another without adding up
    // their brightness.
    for (const glm::ivec2& cells : {glm::ivec2{5, 70}, glm::ivec2{70, 5}, glm::ivec2{9, 50}}) {
      straw = std::max(straw, SmoothStep(0.7f, 0.86f, art::Noise(uv, cells)));
    }
    const float mottle = art::Noise(uv, {6, 6});
    return Lerp(Lerp(kBedding.Darker(0.08f), kBedding, mottle), kStrawLight, straw * 0.4f);
  });
  return texture;
}

MeshPtr Mesh(art::Shape (*make)()) { return art::CachedMesh(make); }

}  // namespace

MeshPtr BaleMesh(int size) {
  // The size is both what the lambda builds from and an argument to CachedMesh, because bales of
  // different sizes come from the same lambda.
  return art::CachedMesh([size] { return Bale(size); }, size);
}

void AddLoft(Node& stage, int gateColumn) {
  art::AddFloor(stage, {.texture = art::Planks(kFloorWood), .center = {0, 0, 14}, .size = {44, 60}, .tile = 6});
  // The pen's floor is bedded with trodden straw.
  art::AddFloor(
      stage,
      {.texture = StrawBedding(), .center = {0, 0.02f, (kZmin + kZmax) / 2}, .size = {12.4f, 15.4f}, .tile = 6.2f});
  art::AddTrim(stage, "Straw", Mesh(LooseStraw));

  Node& beams = stage.AddChild("Beams");
  // Beams are 0.8 deep, so setting them 0.4 outside the board puts their inner faces exactly on
  // its edge, where the bales stop.
  art::AddModel(beams, "Far beam", art::CachedMesh([] { return Beam(14.4f); }), {.position = {0, 0, kZmin - 0.4f}});
  for (const float x : {kXmin - 0.4f, kXmax + 0.4f}) {
    art::AddModel(beams, "Side beam", art::CachedMesh([] { return Beam(16.6f); }),
                  {.position = {x, 0, (kZmin + kZmax) / 2}, .euler = {0, 90, 0}});
  }
  // The front beam, in two pieces around the gate.
  const float gateX = kXmin + kCell * gateColumn + kHalfCell;
  // Each piece runs from the outer corner, 0.8 beyond the board, to the edge of the gate's cell.
  // With the gate in column 1, gateX is -1.5, left is 3.8 and right is 6.8.
  const float left = gateX - kHalfCell - (kXmin - 0.8f);
  const float right = kXmax + 0.8f - (gateX + kHalfCell);
  // In columns 0 to 3 even the shorter piece is 0.8 long, so this check and the next drop a piece
  // only for a gate outside the board.
  if (left > 0.1f) {
    art::AddModel(beams, "Front beam", art::CachedMesh([left] { return Beam(left); }, left),
                  {.position = {kXmin - 0.8f + left / 2, 0, kZmax + 0.4f}});
  }
  if (right > 0.1f) {
    art::AddModel(beams, "Front beam", art::CachedMesh([right] { return Beam(right); }, right),
                  {.position = {kXmax + 0.8f - right / 2, 0, kZmax + 0.4f}});
  }
  // The gate's posts stand 1.6 to either side of gateX, at the cut ends of the front beam, which
  // lie at 1.5.
  art::AddModel(beams, "Gate", Mesh(Gate), {.position = {gateX, 0, kZmax + 0.4f}});

  Node& around = stage.AddChild("Around");
  // Behind the pen, at the top of the screen, and beside the gate at the bottom.
  art::AddModel(around, "Straw heap", Mesh(StrawHeap), {.position = {5.2f, 0, 2.6f}, .euler = {0, 10, 0}});
  art::AddModel(around, "Peppers", Mesh(PepperCrate), {.position = {-4.2f, 0, 3.0f}, .euler = {0, 8, 0}});
  art::AddModel(around, "Pitchfork", Mesh(Pitchfork), {.position = {-0.4f, 0.05f, 2.9f}, .euler = {0, 80, 0}});
  // The treat that waits outside the gate.
  const float aside = gateX > 0 ? -1.0f : 1.0f;
  art::AddModel(around, "Treat", art::CachedMesh([] {
                  return art::BowlOfPeppers(art::kSkyBlue, {art::kRed, art::kGreen, art::kOrange, art::kRed});
                }),
                {.position = {gateX + aside * 4.3f, 0, 24.0f}, .scale = Vec3(1.6f)});
  // Stands on the same side as the treat but farther out: with gateX at -1.5 the treat is at x =
  // 2.8 and the barrel at 6.8.
  art::AddModel(around, "Barrel", art::CachedMesh([] { return art::Barrel(); }),
                {.position = {gateX > 0 ? -6.8f : 6.8f, 0, 23.6f}, .scale = Vec3(1.3f)});
}

PigModel AddPig(Node& parent) {
  // Body and head are siblings under this node, so a clip can move either alone or lift both
  // through the node. It starts at zero and its hop returns there, so the pig's place belongs on
  // the parent.
  Node& model = parent.AddChild("Pig", {.scale = Vec3(1.2f)});
  Node& body = art::AddModel(model, "Body", Mesh(PigBody));
  Node& head = art::AddModel(model, "Head", Mesh(PigHead), {.position = {0, 1.45f, 1.25f}});
  auto& animator = model.Add<Animator>();
  // Sniffs the floor now and then, and shakes its rump.
  animator
      .AddState("Idle", Clip(3.2f)
                            .Euler(head, {{0, kZero},
                                          {0.3f, {22, 0, 0}},
                                          {0.5f, {16, 0, 0}},
                                          {0.7f, {24, 0, 0}},
                                          {0.9f, {16, 0, 0}},
                                          {1.2f, kZero},
                                          {2.4f, kZero},
                                          {2.6f, {0, -18, 0}},
                                          {2.9f, {0, 18, 0}},
                                          {3.2f, kZero}})
                            .Euler(body, {{0, kZero},
                                          {1.6f, kZero},
                                          {1.75f, {0, 12, 0}},
                                          {1.9f, {0, -12, 0}},
                                          {2.05f, {0, 10, 0}},
                                          {2.2f, kZero},
                                          {3.2f, kZero}})
                            .Looping())
      .OnTrigger("Finish", "Happy")
      .OnTrigger("Poke", "Startled");
  // Takes the Finish trigger as Idle does, so that a win in the middle of the jump still leads to
  // the happy dance.
  animator
      .AddState("Startled", Clip(0.5f)
                                .Position(body, {{0, kZero}, {0.15f, {0, 0.4f, 0}}, {0.3f, kZero}, {0.5f, kZero}})
                                .Euler(head, {{0, kZero}, {0.15f, {-15, 0, 0}}, {0.5f, kZero}}))
      .Then("Idle", 0.1f)
      .OnTrigger("Finish", "Happy");
  // Loops with no way out, as the level is over by then. Each track ends on the value it starts
  // with, for instance a roll of 8, so that the loop has no jerk.
  animator.AddState("Happy", Clip(0.6f)
                                 .Position(model, {{0, kZero}, {0.3f, {0, 0.7f, 0}}, {0.6f, kZero}})
                                 .Euler(head, {{0, {-10, 0, 0}}, {0.3f, {-20, 0, 0}}, {0.6f, {-10, 0, 0}}})
                                 .Euler(body, {{0, {0, 0, 8}}, {0.3f, {0, 0, -8}}, {0.6f, {0, 0, 8}}})
                                 .Looping());
  return {model, animator};
}

void WarmUpLoft() {
  // Sizes 1 to 3 cover the bales in Layouts(); a longer bale there needs a higher limit here, or
  // its mesh is first built during play.
  for (int size = 1; size <= 3; ++size) BaleMesh(size);
  StrawBedding();
  // These are the same functions that AddLoft and AddPig pass to Mesh, so a new shape used there
  // belongs in this list too.
  for (auto make : {PigBody, PigHead, Gate, LooseStraw, StrawHeap, Pitchfork, PepperCrate}) Mesh(make);
}

}  // namespace zestivo::block_puzzle
