#include "tools/gallery/toolkit_exhibits.h"

#include "engine/ui/dialog.h"
#include "engine/ui/immediate_layer.h"
#include "engine/ui/text_3d.h"
#include "engine/ui/ui.h"
#include "game/art/palette.h"

namespace zestivo::gallery {
namespace {

constexpr const char* kProse = "Hold to chop, and let go before the knife meets a bomb. Every pepper fills the bar. ";

Placement FromTop(float x, float down, Vec2 size = {0, 0}) {
  return {.anchor = Anchor::kTop, .position = {x, -down}, .size = size};
}

Node& AddBoard(Node& stage, Placement placement) {
  Node& canvas = AddCanvas(stage, "Board");
  AddImage(canvas, "Wall", placement, {.tint = art::kMint});
  return canvas;
}

void AddFillRow(Node& board, float down, Fill fill, const Sprite& sprite, Vec2 size) {
  for (int i = 0; i < 4; ++i) {
    const Placement placement = FromTop(250 * i - 375, down, size);
    AddImage(board, "Track", placement, {.sprite = sprite, .tint = art::kSlate});
    AddImage(board, "Fill", placement, {.sprite = sprite, .fill = fill, .fillAmount = 0.15f + 0.25f * i});
  }
}

}  // namespace

void BuildLettering(Node& stage) {
  Node& board = AddBoard(stage, {.anchor = {{0, 0.25f}, {1, 1}}});
  AddLabel(board, "Level", FromTop(0, 92), "Level 1", {.size = 78});
  AddLabel(board, "Hint", FromTop(0, 220), "Chop The Peppers!", {.size = 72});
  AddLabel(board, "Praise", FromTop(0, 410), "Wow, Spicy!", {.size = 170, .color = art::kCoin, .shadow = 0.07f});
  AddLabel(board, "Huge", FromTop(-200, 620), "Og&8", {.size = 200});
  AddLabel(board, "Shrunk", FromTop(290, 570, {400, 0}), "AVOID The Wasabi Today", {.size = 100});
  AddLabel(board, "Faded", FromTop(290, 670), "Fading", {.size = 90, .color = kWhite.WithAlpha(0.6f)});
  AddLabel(board, "Small", FromTop(0, 800), "Thirty units: jalapeño × 120, +45%", {.size = 30});
  AddLabel(board, "Fallback", FromTop(0, 880), "Forty-five units: 辣椒 перец", {.size = 45});
  for (const float size : {30, 44}) {
    AddLabel(board, "Prose", FromTop(size < 40 ? -270 : 250, 1130, {470, 380}), std::string(kProse) + kProse,
             {.size = size, .color = art::kOutline, .outline = 0, .weight = 0, .align = Align::Left, .wrap = true});
  }
  stage.AddChild("Sign", {.position = {0, -4.2f, 0}, .euler = {30, 15, 0}}).Add<Text3D>({.text = "In the world"});
  stage.Add<ImmediateLayer>({.draw = [](Painter& painter) {
    painter.Text({{20, 20}, {1060, 60}}, "16.7 ms (60 fps)",
                 {.size = 38, .color = art::kRed, .outline = 0, .align = Align::Left});
  }});
}

void BuildImages(Node& stage) {
  Node& board = AddBoard(stage, {.anchor = Anchor::kFill});
  const Sprite coin = Sprite::Load("icons/coin.svg");
  float x = -500;
  for (const float size : {24, 40, 64, 110, 190, 380}) {
    AddImage(board, "Coin", FromTop(x + size / 2, 230, Vec2(size)), {.sprite = coin});
    x += size + 36;
  }
  AddFillRow(board, 560, Fill::Clockwise, coin, {190, 190});
  AddFillRow(board, 740, Fill::Rightwards, Sprite::RoundedBox(60), {220, 56});
  AddFillRow(board, 900, Fill::Upwards, Sprite::RoundedBox(30), {190, 170});
  AddImage(board, "Tiles", FromTop(0, 1140, {940, 200}), {.sprite = coin, .tiled = true, .spriteScale = 0.4f});

  Node& window = AddImage(board, "Window", FromTop(-260, 1520, {420, 360})).GetNode();
  window.Get<Widget>().Clips = true;
  AddImage(window, "Clipped", {.position = {100, 60}, .size = {420, 420}}, {.sprite = coin});
  AddLabel(window, "Caption", {.position = {0, -100}}, "Clipped text", {.size = 90});

  Node& card = AddImage(board, "Card", FromTop(260, 1520, {400, 300}), {.sprite = Sprite::RoundedBox(60)}).GetNode();
  card.SetLocalEuler({0, 0, 12});
  card.Add<Fader>({.opacity = 0.85f});
  AddImage(card, "Fitted", {.anchor = Anchor::kFill, .size = {-40, -40}}, {.sprite = coin, .keepAspect = true});
}

void BuildQuestionDialog(Node& stage) {
  BuildImages(stage);
  Dialog::Show({.title = "How To Play", .message = kProse, .buttons = {"Tell Me More", "Continue"}});
}

void BuildPageDialog(Node& stage) {
  BuildImages(stage);
  std::string page;
  for (int paragraph = 0; paragraph < 7; ++paragraph) page += std::string(paragraph ? "\n\n" : "") + kProse + kProse;
  Dialog::Show({.title = "A Long Page", .message = page, .buttons = {"Close"}});
}

}  // namespace zestivo::gallery
