/*
 * Dresses one slice of a wheel with what can be won there. AddSlice builds a money piece for each
 * slice and, where the game has the matching tool, a tool piece as well, so that the slice can
 * fall back to money later. Meshes are cached, and the tool's name follows the slice's own
 * signals.
 */
#include "game/ui/rewards/wheel/views/prizes.h"

#include "engine/render/mesh_renderer.h"
#include "engine/ui/text_3d.h"
#include "game/art/effects/motions.h"
#include "game/art/model.h"
#include "game/art/palette.h"
#include "game/art/picture.h"
#include "game/art/props/treasure.h"
#include "game/art/shapes/solids.h"

namespace zestivo::wheel_of_fortune {

namespace {

using namespace art;

// Each limit belongs to the larger heap: 49 shows one coin, 50 two, 100 three and 500 five.
int CoinsFor(int money) { return money < 50 ? 1 : money < 100 ? 2 : money < 500 ? 3 : 5; }

/// A fan of overlapping coins with the middle one in front.
Shape Coins(int count) {
  Shape coins;
  for (int i = 0; i < count; ++i) {
    // Counted from the middle: three coins get -1, 0 and 1, two get -0.5 and 0.5.
    const float side = i - (count - 1) / 2.0f;
    // Coins move closer together as they grow in number, 0.4 apart for two and 0.22 for five. The
    // 0.3 makes the depths uneven, so that left and right coins do not share a plane: for three
    // they are 0.049, 0.021 and 0.091.
    const Vec3 place(side * std::min(0.4f, 1.1f / count), 0.05f * std::abs(side), 0.07f * std::abs(side + 0.3f));
    coins += GoldCoin(18).Placed(place, {0, 0, -14 * side}, 0.78f - 0.07f * std::abs(side));
  }
  return coins;
}

Shape Medal() {
  return Lathe({{0, 0, 0, kCoin},
                {0.8f, 0},
                {0.8f, 0.12f, 0.04f},
                {0.71f, 0.12f, 0.03f, kPorcelain},
                {0.69f, 0.06f},
                {0, 0.06f}},
               28)
      .Turned({-90, 0, 0});
}

Node& AddMoneyPiece(Node& slice, int money) {
  Node& piece = slice.AddChild("Money");
  const int count = CoinsFor(money);
  // The count goes along with the builder to tell the heaps apart, so amounts such as 100 and 250
  // can share a mesh.
  AddModel(piece, "Coins", CachedMesh([count] { return Coins(count); }, count), {.position = {0, -0.44f, -0.2f}},
           {.glow = 0.25f});
  piece.AddChild("Amount", {.position = {0, 0.25f, -0.2f}})
      .Add<Text3D>({.text = std::to_string(money), .style = {.size = 0.72f, .outline = 0.12f, .shadow = 0.05f}});
  return piece;
}

Node& AddToolPiece(Node& slice, const RewardedItem& tool) {
  Node& piece = slice.AddChild("Tool");
  AddModel(piece, "Medal", CachedMesh(Medal), {.position = {0, -0.05f, 0}});
  Node& model = AddFittedModel(piece, tool.addModel, 1.3f);
  // Flattened into a relief, so that a deep model stays on its slice.
  model.SetLocalScale({1, 1, 0.5f});
  // Set forward of the medal, towards the viewer at -z, so that the relief stands on its face.
  model.SetLocalPosition({0, -0.05f, -0.32f});
  for (MeshRenderer* part : model.FindAllInTree<MeshRenderer>()) part->CastsShadow = false;
  return piece;
}

/// There is room for the name only while the tool is held up.
void NameWhenPresented(Slice& slice, Node& piece, const std::string& text) {
  Node& name = piece.AddChild("Name", {.position = {0, -0.8f, -0.6f}, .active = false});
  name.Add<Text3D>({.text = text, .style = {.size = 0.36f, .outline = 0.16f}, .box = {2.4f, 0}});
  // The name node owns both connections and starts inactive, so it shows only from Presenting
  // until Returning.
  slice.Presenting.Connect(name, [&name] { PopIn(name); });
  slice.Returning.Connect(name, [&name] { PopOut(name, 0.4f); });
}

}  // namespace

Slice& AddSlice(Node& node, const Prize& prize, const Tools& tools, Node& prizeSpot) {
  Slice::Settings settings{.sliceType = prize.kind,
                           .moneyReward = prize.money,
                           .moneySlice = AddMoneyPiece(node, prize.money),
                           .targetTransform = prizeSpot};
  // The number is an index into the game's items. Index 0, the free tool, is never a prize and so
  // can stand for no tool.
  const int toolID = prize.kind == TargetSlice::Item1 ? 1 : prize.kind == TargetSlice::Item2 ? 2 : 0;
  // A game without that tool pays the slice's money instead.
  if (toolID == 0 || toolID >= std::ssize(tools.items)) return node.Add<Slice>(settings);

  settings.isItem = true;
  settings.toolID = toolID;
  const RewardedItem& tool = tools.items.at(settings.toolID);
  settings.itemSlice = AddToolPiece(node, tool);
  // The slice copies the settings, so the tool's fields must be filled in before this line.
  Slice& slice = node.Add<Slice>(settings);
  NameWhenPresented(slice, *settings.itemSlice, tool.name);
  return slice;
}

}  // namespace zestivo::wheel_of_fortune
