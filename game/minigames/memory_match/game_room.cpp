#include "game/minigames/memory_match/game_room.h"

#include "game/art/characters/eater.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/food/peppers.h"
#include "game/art/props/kitchenware.h"
#include "game/art/scenery/stage.h"
#include "game/art/shapes/solids.h"
#include "game/art/textures.h"

namespace zestivo::memory_match {
namespace {

using namespace art;

constexpr float kWallZ = 8.5f;
constexpr Color kTableWood = Color::Hex(0xB8693A);
constexpr Color kRim = Color::Hex(0x8A4A26);
constexpr Color kWallpaper = Color::Hex(0xFFE7C7);
constexpr Color kWallStripe = Color::Hex(0xFFD2A6);

/// A chunky game pawn standing on y = 0.
Shape Pawn(Color color) {
  return Lathe({{0, 0, 0, color},
                {0.32f, 0, 0.06f},
                {0.3f, 0.12f, 0.05f},
                {0.14f, 0.3f, 0.08f},
                {0.1f, 0.55f},
                {0.2f, 0.62f, 0.06f},
                {0.12f, 0.68f},
                {0.22f, 0.85f, 0.2f},
                {0.0f, 1.05f}},
               14);
}

/// A die with its pips, resting on y = 0.
Shape Die(Color body) {
  Shape die = Box(Vec3(0.5f), 0.12f, 2).Painted(body).Moved(kUp * 0.25f);
  const Shape pip = Ball(0.055f, 6).Painted(kPorcelain).Scaled({1, 0.4f, 1});
  for (const Vec2& at :
       {Vec2(0, 0), Vec2(0.12f, 0.12f), Vec2(-0.12f, -0.12f), Vec2(0.12f, -0.12f), Vec2(-0.12f, 0.12f)}) {
    die += pip.Moved({at.x, 0.5f, at.y});
  }
  return die;
}

/// The boxes of other games, stacked on the shelf.
Shape GameBoxes() {
  const Color colors[] = {kRed, kSkyBlue, kYellow, kGreen, kPurple, kOrange};
  Shape boxes;
  float x = -3.2f;
  for (int i = 0; i < 6; ++i) {
    const float height = 0.9f + 0.25f * static_cast<float>(i % 3);
    boxes += Box({0.34f, height, 1.1f}, 0.04f).Painted(colors[i], kSatin).Moved({x, height / 2, 0}) +
             Box({0.36f, 0.12f, 1.12f}, 0.02f).Painted(kPorcelain, kSatin).Moved({x, height * 0.7f, 0});
    x += 0.4f;
  }
  boxes += Box({2.2f, 0.36f, 1.3f}, 0.05f).Painted(kMint, kSatin).Moved({1.6f, 0.18f, 0}) +
           Box({2.0f, 0.3f, 1.2f}, 0.05f).Painted(kPink, kSatin).Moved({1.7f, 0.51f, 0});
  return boxes;
}

Shape Table() {
  return Box({11.5f, 0.6f, 13}, 0.25f, 2).Painted(kTableWood, kSatin).Moved({0, -0.3f, 1.5f}) +
         Box({11.9f, 0.2f, 13.4f}, 0.1f).Painted(kRim, kSatin).Moved({0, -0.55f, 1.5f});
}

/// A hanging lamp over the table, glowing from under its shade.
void AddLamp(Node& root) {
  Node& lamp = root.AddChild("Lamp", {.position = {3.4f, 6.6f, 6.4f}});
  AddTrim(lamp, "Cord", CachedMesh([] { return Rod(0.03f, 4, 0, 6).Painted(kOutline).Moved(kUp * 2.0f); }));
  AddModel(lamp, "Shade", CachedMesh([] {
             return Lathe({{0.0f, 0.5f, 0, kOrange}, {0.35f, 0.45f, 0.05f}, {0.9f, -0.2f, 0.05f}, {0.85f, -0.25f}}, 20);
           }));
  AddTrim(lamp, "Bulb", CachedMesh([] { return Ball(0.28f, 10).Painted(Color::Hex(0xFFF4C0)); }),
          {.position = {0, -0.2f, 0}}, {.glow = 1});
  lamp.AddChild("Sway").Add<Bob>({.distance = 0.04f, .period = 3.4f, .axis = kRight});
}

}  // namespace

void AddGameRoom(Node& root) {
  Node& set = root.AddChild("GameRoom");
  AddFloor(set, {Planks(Color::Hex(0xA8643A)), {0, -4, 0}, {30, 30}, 3});
  AddWall(set, {Stripes(kWallpaper, kWallStripe), {0, 4, kWallZ}, {30, 16}, 1.2f});
  AddModel(set, "Table", CachedMesh(Table));

  AddModel(set, "Shelf", CachedMesh([] { return Shelf(9, kWood); }), {.position = {0, 4.4f, kWallZ - 0.6f}});
  AddModel(set, "Games", CachedMesh(GameBoxes), {.position = {0, 4.5f, kWallZ - 0.75f}});
  AddTrim(set, "Chilies", CachedMesh(ChiliString), {.position = {-3.9f, 7.2f, kWallZ - 0.3f}});
  AddTrim(set, "MoreChilies", CachedMesh(ChiliString), {.position = {3.9f, 7.4f, kWallZ - 0.3f}});
  AddModel(set, "Window", CachedMesh([] {
             return WindowFrame({3.4f, 2.4f});
           }),
           {.position = {-2.6f, 7.1f, kWallZ - 0.1f}});

  // The bits of a game night around the board.
  AddModel(set, "Bowl", CachedMesh([] {
             return BowlOfPeppers(kSkyBlue, {kRed, kGreen, kYellow, kOrange, kRed});
           }),
           {.position = {-3.7f, 0, 4.3f}, .scale = Vec3(1.2f)});
  AddModel(set, "Herb", CachedMesh([] { return PottedHerb(kPink); }), {.position = {3.9f, 0, 4.6f}});
  const Color pawns[] = {kRed, kYellow, kSkyBlue};
  for (int i = 0; i < 3; ++i) {
    AddModel(set, "Pawn", CachedMesh([&] { return Pawn(pawns[i]); }, pawns[i]),
             {.position = {-2.5f + 0.6f * static_cast<float>(i), 0, -3.75f - 0.3f * static_cast<float>(i % 2)}});
  }
  AddModel(set, "Die", CachedMesh([] { return Die(kPorcelain); }), {.position = {1.6f, 0, -3.8f}, .euler = {0, 25, 0}});
  AddModel(set, "RedDie", CachedMesh([] { return Die(kRed); }), {.position = {2.4f, 0, -4.1f}, .euler = {0, -15, 0}});
  AddLamp(set);
}

void AddMat(Node& level, const Layout& layout) {
  const int rows = static_cast<int>((layout.ids.size() + layout.columns - 1) / layout.columns);
  const float width = static_cast<float>(layout.columns) * 1.1f + (layout.staggered ? 0.55f : 0) + 0.6f;
  const float depth = static_cast<float>(rows) * 1.38f + 0.6f;
  AddModel(level, "Mat",
           CachedMesh(
               [&] {
                 return Box({width + 0.3f, 0.06f, depth + 0.3f}, 0.12f).Painted(kCoin, kSatin) +
                        Box({width, 0.08f, depth}, 0.12f).Painted(layout.mat, kMatte).Moved(kUp * 0.01f);
               },
               width, depth, layout.mat),
           {.position = {0, 0.03f, 0}});
}

Character AddCharacter(Node& level, const EaterLook& look, int pairs) {
  Node& seat = level.AddChild("Character", {.position = kEaterSeat});
  art::Eater& eater = art::AddEater(seat, {.look = look, .chinUp = 12});
  Node& body = eater.GetNode();
  Node& snack = level.AddChild("Snack", {.position = kSnackPoint, .scale = kZero});
  std::vector<Ref<Node>> held;
  for (int id = 0; id < pairs; ++id) {
    const PepperLook& pepper = PepperLooks()[id];
    Node& shown = AddPepper(snack, {pepper.kind, pepper.color, Detail::Prop},
                            {.euler = pepper.kind == PepperKind::Bell ? Vec3(-20, 0, 0) : Vec3(0, 90, -20),
                             .scale = Vec3(pepper.kind == PepperKind::Bell ? 0.55f : 0.4f),
                             .active = false});
    held.emplace_back(shown);
  }

  auto& animator = seat.Add<Animator>();
  animator.AddState("Idle", Clip(2.4f).Looping().Scale(body, {{0, Vec3(1)},
                                                              {1.2f, {1.015f, 1.03f, 1.015f}, Ease::InOutSine},
                                                              {2.4f, Vec3(1), Ease::InOutSine}}));
  // A gasp that pulls the body up, the pepper popping into its hands, a lean and a gulp that squashes it.
  animator
      .AddState(
          "Eat",
          Clip(1.1f)
              .Scale(snack, {{0, kZero}, {0.2f, Vec3(1), Ease::OutBack}, {0.5f, Vec3(1)}, {0.62f, kZero, Ease::InBack}})
              .Position(
                  snack,
                  {{0, kSnackPoint}, {0.5f, kSnackPoint}, {0.62f, kSnackPoint + Vec3(0, 0.05f, 0.8f), Ease::InQuad}})
              .Euler(body, {{0, kZero},
                            {0.18f, {-10, 0, 0}, Ease::OutQuad},
                            {0.55f, {14, 0, 0}, Ease::InOutSine},
                            {1.1f, kZero, Ease::OutSine}})
              .Scale(body, {{0, Vec3(1)},
                            {0.15f, {0.94f, 1.1f, 0.94f}, Ease::OutQuad},
                            {0.6f, {1.14f, 0.86f, 1.14f}, Ease::OutQuad},
                            {0.8f, {0.96f, 1.05f, 0.96f}, Ease::OutBack},
                            {1.1f, Vec3(1), Ease::OutElastic}})
              .Call(0.6f, [&eater] { eater.React(Mood::Chewing, 0.9f); }))
      .Then("Idle", 0.1f);
  animator.AnyState().OnTrigger("Eat", "Eat");
  constexpr float kHop = 0.55f;
  animator.AddState("Finish", Clip(2 * kHop)
                                  .Looping()
                                  .Position(body, {{0, kZero},
                                                   {0.45f * kHop, {0, 0.5f, 0}, Ease::OutQuad},
                                                   {kHop, kZero, Ease::InQuad},
                                                   {1.45f * kHop, {0, 0.35f, 0}, Ease::OutQuad},
                                                   {2 * kHop, kZero, Ease::InQuad}})
                                  .Euler(body, {{0, kZero},
                                                {0.5f * kHop, {0, 0, 9}, Ease::InOutSine},
                                                {1.5f * kHop, {0, 0, -9}, Ease::InOutSine},
                                                {2 * kHop, kZero, Ease::InOutSine}}));
  animator.AnyState().OnTrigger("Finish", "Finish", 0.1f);
  animator.StateEntered.Connect(eater, [&eater, &snack](const std::string& state) {
    if (state == "Eat") {
      eater.Watch(snack);
      eater.React(Mood::Eager, 0.6f);
    }
    if (state == "Finish") eater.React(Mood::Cheering, kInfinity);
  });
  eater.Watch(snack);
  return {.animator = animator, .held = std::move(held), .eater = eater};
}

}  // namespace zestivo::memory_match
