/*
 * Builds the scenery around the pipe puzzle from cached meshes and returns references to the parts
 * that move, so that the win sequence can run the sauce, fill the bowl and animate the eater and
 * the chest. The shape functions give bare geometry, and the functions that take a node hang it
 * under the set or a layout. AddFactory makes what all the layouts share, while AddGauge and
 * AddInlet are called while each layout is built. The camera looks from -z, so a smaller z is
 * nearer to the viewer.
 */
#include "game/minigames/pepper_pipe/factory.h"

#include "engine/animation/clip.h"
#include "game/art/effects/motions.h"
#include "game/art/effects/streams.h"
#include "game/art/food/peppers.h"
#include "game/art/props/kitchenware.h"
#include "game/art/props/treasure.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"
#include "game/minigames/pepper_pipe/levels.h"
#include "game/minigames/pepper_pipe/water_pipe_minigame_manager.h"
#include "game/ui/rewards/chests/views/chest_models.h"

namespace zestivo::pepper_pipe {
namespace {

using namespace art;

// The 2.0f keeps the half row: 5 / 2.0 * 1 gives 2.5, where integer division would give 2. The
// tank's axis then lies at 3.35 and its underside at 2.93, which leaves a gap of 0.43 that the
// inlet bridges.
constexpr float kBoardTop = kRows / 2.0f * kPitch;
constexpr float kTankY = kBoardTop + 0.85f;
constexpr float kTankRadius = 0.42f;
constexpr float kCounterTop = -3.8f;
constexpr Vec3 kBowlPlace{0, kCounterTop, -0.5f};
constexpr Color kCopper = Color::Hex(0xFF7A1F);

Shape Board() {
  const float size = kColumns * kPitch + 0.35f;
  const Shape back = Box({size, size, 0.25f}, 0.16f, 2).Painted(kSteel.Darker(0.1f), kSatin);
  const Shape bolt = Ball(0.07f, 8).Painted(kSteel.Lighter(0.3f));
  // The bolts are placed about the origin before they are mirrored, so the flip in y below puts
  // the second pair at the same distance from the bottom edge.
  Shape bolts = bolt.Moved({size / 2 - 0.1f, size / 2 - 0.1f, -0.12f}).Paired();
  bolts += bolts.Scaled({1, -1, 1});
  return back + bolts;
}

Shape Tank() {
  const float length = kColumns * kPitch + 0.2f;
  // A rod stands along y, so the body and its bands are turned 90 degrees about z to lie across
  // the board.
  const Shape body = Rod(kTankRadius, length, 0.2f, 24).Painted(kRed).Turned({0, 0, 90});
  const Shape band = Rod(kTankRadius + 0.03f, 0.12f, 0.03f, 24).Painted(kSteel).Turned({0, 0, 90});
  const Shape cap = Ball(kTankRadius * 0.98f, 20).Painted(kSteel).Scaled({0.35f, 1, 1});
  // The label's centre is at z -0.40 and it is 0.06 deep, so its front at -0.43 stands just proud
  // of the body's -0.42. Sunk any deeper, it would vanish into the tank.
  const Shape label = Box({1.4f, 0.5f, 0.06f}, 0.12f).Painted(kCream).Moved({0, 0.02f, -kTankRadius + 0.02f});
  const Shape leg = Box({0.14f, 0.6f, 0.14f}, 0.05f).Painted(kSlate).Moved({length / 2 - 0.6f, 0.35f, 0.1f}).Paired();
  return body + band.Moved({1.6f, 0, 0}).Paired() + cap.Moved({length / 2, 0, 0}).Paired() + label + leg;
}

Shape Spout() {
  const Shape drop = Rod(0.16f, 0.3f, 0.03f, 14).Painted(kCopper).Moved({0, -0.15f, 0});
  const Shape valve = Torus(0.2f, 0.06f, 18, 6).Painted(kRed).Turned({90, 0, 0}).Moved({0, -0.15f, -0.2f});
  const Shape hub = Ball(0.07f, 8).Painted(kYellow).Moved({0, -0.15f, -0.2f});
  // The spout hangs down from y 0. The profile's lowest point, -0.25, moved by -0.35 ends at -0.6,
  // which is where AddFactory puts the mouth; change the two together.
  const Shape nozzle =
      Lathe({{0.2f, -0.25f, 0, kYellow}, {0.2f, 0, 0.05f}, {0.15f, 0.05f}, {0, 0.05f}}, 16).Moved({0, -0.35f, 0});
  return drop + valve + hub + nozzle;
}

// Modelled in the set's space, with half its height taken off so that its upper face lies at
// kCounterTop. AddFactory therefore adds it without a position.
Shape Counter() { return Box({12, 0.4f, 2.2f}, 0.12f, 2).Painted(kWood, kSatin).Moved({0, kCounterTop - 0.2f, -0.6f}); }

Animator& AddChestAnimator(Node& chest, Node& hinge) {
  auto& animator = chest.Add<Animator>();
  animator.AddState("Closed");
  // Shares of the full swing of -100 degrees: the lid overshoots to -115, falls back to -92 and
  // settles at -100.
  const auto open = [](float share) { return Vec3(-100 * share, 0, 0); };
  animator.AddState("Open", Clip(0.7f).Euler(hinge, {{0, kZero},
                                                     {0.3f, open(1.15f), Ease::OutQuad},
                                                     {0.5f, open(0.92f), Ease::InOutQuad},
                                                     {0.7f, open(1), Ease::OutQuad}}));
  // The trigger's name comes from the manager, so whoever fires it and this transition cannot
  // drift apart.
  animator.AnyState().OnTrigger(std::string(WaterPipeMinigameManager::kLevelCompleted), "Open", 0.05f);
  return animator;
}

void AddChest(Node& set, Factory& factory) {
  Node& chest =
      set.AddChild("Chest", {.position = {1.75f, kCounterTop, -1.2f}, .euler = {0, -18, 0}, .scale = Vec3(0.55f)});
  AddModel(chest, "Body", CachedMesh([] { return ChestBody(kWood); }));
  // The lid hangs on a node of its own at the hinge, so that turning that node swings the lid
  // about its edge and leaves the body still.
  Node& hinge = chest.AddChild("Hinge", {.position = kChestHinge});
  AddModel(hinge, "Lid", CachedMesh([] { return ChestLid(kWood); }));
  AddTrim(chest, "Hoard", CachedMesh(ChestHoard));
  factory.chest = chest;
  factory.chestAnimator = AddChestAnimator(chest, hinge);
}

void AddEaterWithBowl(Node& set, Factory& factory) {
  AddModel(set, "Bowl", CachedMesh([] { return Bowl(kYellow); }), {.position = kBowlPlace, .scale = Vec3(0.62f)});
  // Starts at a hundredth of its size, so the bowl looks empty until RunSauce scales it up to full
  // size.
  factory.bowlSauce = AddModel(set, "BowlSauce", CachedMesh([] {
                                 return Ellipsoid({0.56f, 0.2f, 0.56f}, 16).Painted(kRed);
                               }),
                               {.position = kBowlPlace + Vec3(0, 0.5f, 0), .scale = Vec3(0.01f)});
  const EaterLook look{.skin = kSkinTan, .hair = Hair::Curly, .hat = Hat::Cap, .hatColor = kRed, .shirt = kShirt};
  Eater& eater = AddEater(set, {.look = look, .mood = Mood::Eager, .chinUp = 4},
                          {.position = {-1.6f, kCounterTop + 0.9f, -0.7f}, .euler = {0, 18, 0}, .scale = Vec3(0.68f)});
  // Dereferences the tap, so AddFactory has to set it before it calls this function.
  eater.Watch(*factory.tap);
  factory.eater = eater;
  // WaterPipeLevelBehaviour sets this same trigger on the animator once all its cells are in
  // place.
  factory.eaterAnimator =
      AddCues(eater, {{std::string(WaterPipeMinigameManager::kLevelCompleted), Mood::Cheering, kInfinity}});
}

void AddBottles(Node& set) {
  const Color sauces[] = {kGreen, kOrange};
  for (int i = 0; i < 2; ++i) {
    const Color sauce = sauces[i];
    // One lambda makes both bottles, so the index goes along as the cache key to keep the green
    // mesh apart from the orange one.
    AddModel(set, "Bottle", CachedMesh([sauce] { return SauceBottle(sauce); }, i),
             {.position = {0.9f + 0.32f * i, kCounterTop, -0.7f + 0.25f * i},
              .euler = {0, -20.0f * i, 0},
              .scale = Vec3(0.42f)});
  }
}

}  // namespace

Factory AddFactory(Node& set) {
  AddWall(set, {.texture = WallTiles(Color::Hex(0xF6C3A5), kCream), .center = {0, 0, 0.6f}, .tile = 1.4f});
  AddFloor(set, {.texture = Checker(kCream, kSand), .center = {0, kCounterTop - 0.4f, 0}});
  AddModel(set, "Board", CachedMesh(Board), {.position = {0, 0, 0.3f}});
  AddModel(set, "Tank", CachedMesh(Tank), {.position = {0, kTankY, 0.05f}});
  // At z -0.47 the pepper floats in front of the label, whose face is at -0.38 once the tank is
  // moved back by 0.05.
  Node& badge =
      AddModel(set, "TankPepper", PepperMesh({PepperKind::Chili, kRed, Detail::Prop}),
               {.position = {0, kTankY + 0.02f, -kTankRadius - 0.05f}, .euler = {0, 90, 12}, .scale = Vec3(0.6f)});
  Wobble(badge, 6, 2.4f).Loop();
  AddModel(set, "Counter", CachedMesh(Counter));
  AddBottles(set);

  Factory factory;
  // The bottom edge of the outlet cell: column 2, row 4 has its centre at (0, -2), and half a
  // pitch lower gives (0, -2.5). Every layout has to end in that cell to meet the spout.
  const Vec3 outlet = PlaceOf({kOutletColumn, kRows - 1}) - Vec3(0, kPitch / 2, 0);
  Node& spout = AddModel(set, "Spout", CachedMesh(Spout), {.position = outlet + Vec3(0, 0, -0.3f)});
  factory.tap = spout.AddChild("Mouth", {.position = {0, -0.6f, 0}});
  // The rod is shifted to run from y 0 down to -0.5, so scaling it in y makes it grow downwards
  // out of the mouth instead of both ways from its middle.
  factory.stream = AddModel(*factory.tap, "Stream", CachedMesh([] {
    return Rod(0.08f, 0.5f, 0.04f, 10).Painted(kRed).Moved({0, -0.25f, 0});
  }),
                            {.scale = {1, 0.01f, 1}});
  factory.pour = AddSpray(*factory.tap, kRed, {.euler = {90, 0, 0}, .scale = 0.6f, .reach = 0.5f, .on = false});
  AddEaterWithBowl(set, factory);
  AddChest(set, factory);
  return factory;
}

void AddGauge(Node& level, Vec3 place) {
  Node& gauge =
      AddModel(level, "Gauge", CachedMesh([] {
                 const Shape rim = Rod(0.3f, 0.1f, 0.04f, 20).Painted(kSteel).Turned({90, 0, 0});
                 const Shape face = Rod(0.25f, 0.04f, 0.01f, 20).Painted(kPorcelain).Turned({90, 0, 0});
                 const Shape redZone = Box({0.12f, 0.05f, 0.01f}, 0.01f).Painted(kRed).Moved({0.12f, 0.13f, 0});
                 // Each layer lies a little nearer to the camera than the last: the rim's front is
                 // at -0.05, the face's at -0.07, the red zone's at -0.08, and the needle is
                 // centred at -0.09. Equal depths would flicker.
                 return rim + face.Moved({0, 0, -0.05f}) + redZone.Moved({0, 0, -0.075f});
               }),
               {.position = place + Vec3(0, 0, -0.05f)});
  Node& needle = gauge.AddChild("Needle", {.position = {0, 0, -0.09f}, .euler = {0, 0, 20}});
  AddTrim(
      needle, "Hand", CachedMesh([] {
        // The hand runs from -0.01 to 0.19 above the node's origin, so it swings about the red hub
        // and stays inside the face's radius of 0.25.
        return Box({0.035f, 0.2f, 0.02f}, 0.01f).Painted(kOutline).Moved({0, 0.09f, 0}) + Ball(0.04f, 8).Painted(kRed);
      }));
  Wobble(needle, 14, 1.8f).Loop();
}

Inlet AddInlet(Node& level, Vec3 top) {
  // Spans from the cell's top edge to the tank's axis, so the upper end is hidden in the tank. A
  // first cell in row 0 gives 3.35 - 2.5 = 0.85. The place must lie below the tank, or the length
  // is not positive.
  const float length = kTankY - top.y;
  const auto mesh = [length](bool full) {
    return CachedMesh(
        [length, full] {
          return Rod(0.16f, length, 0.03f, 14).Painted(full ? kRed : kCopper) +
                 Rod(0.23f, 0.1f, 0.03f, 14).Painted(kYellow).Moved({0, -length / 2 + 0.05f, 0});
        },
        length, full);
  };
  // The rod is centred on its node, hence the half length. The z of -0.2 is the depth at which the
  // tiles' pipes run, so the stub lines up with the first one.
  const NodeSettings place{.position = {top.x, top.y + length / 2, -0.2f}};
  Node& empty = AddModel(level, "Inlet", mesh(false), place);
  // The full stub takes the same place but starts inactive; RunSauce swaps the two.
  NodeSettings hidden = place;
  hidden.active = false;
  return {empty, AddModel(level, "FullInlet", mesh(true), hidden)};
}

}  // namespace zestivo::pepper_pipe
