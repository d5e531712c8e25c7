/*
 * Lays out the interface toolkit's widgets, lettering and images on plain boards. The builders
 * make a board with AddBoard, then use FromTop to place pieces by their distance from its top
 * edge. Focus and the open dropdown need live widgets, so AddJumpCard hands back references that
 * WidgetPoses acts on when the stage starts. The two dialogs reuse the image board as their
 * background.
 */
#include "tools/gallery/toolkit_exhibits.h"

#include <fmt/core.h>

#include "engine/ui/dialog.h"
#include "engine/ui/immediate_layer.h"
#include "engine/ui/slab.h"
#include "engine/ui/text_3d.h"
#include "engine/ui/ui.h"
#include "game/art/palette.h"

namespace zestivo::gallery {
namespace {

// The trailing space lets copies be joined end to end.
constexpr const char* kProse = "Hold to chop, and let go before the knife meets a bomb. Every pepper fills the bar. ";

// y points up, so a distance down becomes a negative offset: FromTop(0, 92) gives the position {0,
// -92}.
Placement FromTop(float x, float down, Vec2 size = {0, 0}) {
  return {.anchor = Anchor::kTop, .position = {x, -down}, .size = size};
}

// The placement applies to the backdrop only. The canvas is returned, so what callers add is
// placed against the whole canvas, not against the backdrop.
Node& AddBoard(Node& stage, Placement placement) {
  Node& canvas = AddCanvas(stage, "Board");
  AddImage(canvas, "Wall", placement, {.tint = art::kMint});
  return canvas;
}

void AddFillRow(Node& board, float down, Fill fill, const Sprite& sprite, Vec2 size) {
  for (int i = 0; i < 4; ++i) {
    // Four steps at x = -375, -125, 125 and 375, filled to 0.15, 0.4, 0.65 and 0.9. The fill is
    // added after a full track of the same size, to lie over it.
    const Placement placement = FromTop(250 * i - 375, down, size);
    AddImage(board, "Track", placement, {.sprite = sprite, .tint = art::kSlate});
    AddImage(board, "Fill", placement, {.sprite = sprite, .fill = fill, .fillAmount = 0.15f + 0.25f * i});
  }
}

const TextStyle kInkText{.size = 46, .color = art::kOutline, .outline = 0, .weight = 0.01f, .align = Align::Left};

/// Shows the widgets as a player would leave them: the field being typed in, the list open.
class WidgetPoses final : public Component {
 public:
  struct Settings {
    Ref<TextField> field;
    Ref<Dropdown> dropdown;
  };

  explicit WidgetPoses(Settings settings) : _settings(settings) {}

 private:
  void OnStart() override {
    _settings.field->Focus();
    _settings.field->Select(2, 2);
    _settings.dropdown->Open();
  }

  Settings _settings;
};

// Returns the face, for the content. The title plate is a child of the card instead, added after
// the face to lie over it; its fixed width of 620 exceeds the 580 of the level card.
Node& AddCard(Node& board, const Placement& placement, const std::string& title) {
  Node& card = AddWidget(board, "Card", placement);
  Node& face = AddSlab(card, 56, theme::kPaper, theme::kPaperLip);
  Node& plate = AddWidget(card, "Title", {.anchor = Anchor::kTop, .position = {0, -10}, .size = {620, 120}});
  AddSign(plate, 40, theme::kTitle, theme::kTitleLip, title, 60);
  return face;
}

void AddLevelList(Node& board) {
  Node& face = AddCard(board, FromTop(-225, 1200, {580, 760}), "Levels");
  // With a filling anchor a negative size is an inset: 150 less height, moved down by 40, leaves
  // 115 above for the title and 35 below.
  const ScrollViewParts list =
      AddScrollView(face, "List", {.anchor = Anchor::kFill, .position = {0, -40}, .size = {-48, -150}});
  list.content.Add<LinearLayout>({.spacing = 10});
  const char* names[] = {"Chop The Peppers", "Roll The Pepper", "Sort The Crates", "Shoot The Ducks",
                         "Pin The Bales",    "Sunbed Sorting",  "Shred The Pile",  "Swap Peppers"};
  for (int i = 0; i < 8; ++i) {
    Node& row = AddImage(list.content, "Row", {.size = {0, 112}},
                         {.sprite = Sprite::RoundedBox(28), .tint = i % 2 ? art::kCream : art::kSand})
                    .GetNode();
    // The names are escaped so that none of their characters is read as markup; only the tags in
    // the format string are.
    AddRichLabel(row, "Text", {.anchor = Anchor::kFill, .size = {-40, 0}},
                 fmt::format("<b>{}</b>  <small>{}</small>", i + 11, EscapeMarkup(names[i])), kInkText);
  }
  // Arranged at once, so that the content has its full height, 8 * 112 + 7 * 10 = 966, before the
  // offset is set.
  list.content.Get<LinearLayout>().Arrange();
  list.view.SetOffset({0, 60});
}

WidgetPoses::Settings AddJumpCard(Node& board) {
  Node& face = AddCard(board, FromTop(0, 360, {960, 560}), "Jump To Level");
  LinearLayout& column =
      AddLinearLayout(face, "Column", {.anchor = Anchor::kFill, .position = {0, -40}, .size = {-80, -150}},
                      {.spacing = 26, .fit = false});
  AddRichLabel(column.GetNode(), "Hint", {}, "Type a level, or pick a <b>game</b> <small>(testers only)</small>",
               kInkText);
  LinearLayout& row = AddLinearLayout(column.GetNode(), "Row", {.size = {0, 110}},
                                      {.axis = Axis::Horizontal, .spacing = 24, .fit = false});
  TextField& field = AddTextField(row.GetNode(), "Level", {},
                                  {.text = "124", .placeholder = "Level", .maxLength = 4, .kind = TextKind::Integer});
  // The field takes the width that the button leaves: 880 - 260 - 24 = 596.
  field.GetNode().Add<LayoutFill>();
  AddPill(row.GetNode(), "Jump", {.size = {260, 110}}, "Jump", true);
  // Five options against four visible rows, so the open list has more than it can show. The
  // selection counts from 0 and picks Roll The Pepper.
  Dropdown& dropdown = AddDropdown(
      column.GetNode(), "Game", {.size = {0, 104}},
      {.options = {"Chop The Peppers", "Roll The Pepper", "Sort The Crates", "Shoot The Ducks", "Pin The Bales"},
       .selected = 1,
       .visibleRows = 4});
  return {.field = field, .dropdown = dropdown};
}

void AddEventWindow(Node& board) {
  OverlayWindow& window = AddOverlayWindow(board, "Events", FromTop(260, 1420, {500, 540}), {.title = "Events"});
  // The pivot at the top edge makes the column grow downwards as labels are added.
  LinearLayout& column = AddLinearLayout(window.Body(), "Column", {.anchor = Anchor::kTopStrip, .pivot = {0.5f, 1}},
                                         {.spacing = 16, .padding = {0, 0, 16, 0}});
  const char* events[] = {"<b>level_start</b> <small>12</small>", "<b>tap</b> <small>knife</small>",
                          "<b>coins</b> <small>+45</small>", "<b>level_win</b> <small>3 stars</small>",
                          "<b>ad_shown</b> <small>banner</small>"};
  for (const char* event : events) {
    AddRichLabel(column.GetNode(), "Event", {}, event,
                 {.size = 40, .color = art::kOutline, .outline = 0, .align = Align::Left});
  }
}

}  // namespace

void BuildWidgets(Node& stage) {
  Node& board = AddBoard(stage, {.anchor = Anchor::kFill});
  AddImage(board, "Floor", {.anchor = {{0, 0}, {1, 0.3f}}}, {.tint = art::kCream});
  AddLevelList(board);
  const WidgetPoses::Settings poses = AddJumpCard(board);
  // Added last to lie above the list, which it overlaps: its left edge is at 260 - 250 = 10, the
  // list's right edge at -225 + 290 = 65.
  AddEventWindow(board);
  stage.Add<WidgetPoses>(poses);
}

void BuildLettering(Node& stage) {
  // The backdrop leaves the lowest quarter of the screen uncovered, so that the sign in the world
  // can be seen there.
  Node& board = AddBoard(stage, {.anchor = {{0, 0.25f}, {1, 1}}});
  AddLabel(board, "Level", FromTop(0, 92), "Level 1", {.size = 78});
  AddLabel(board, "Hint", FromTop(0, 220), "Chop The Peppers!", {.size = 72});
  AddLabel(board, "Praise", FromTop(0, 410), "Wow, Spicy!", {.size = 170, .color = art::kCoin, .shadow = 0.07f});
  AddLabel(board, "Huge", FromTop(-200, 620), "Og&8", {.size = 200});
  AddLabel(board, "Shrunk", FromTop(290, 570, {400, 0}), "AVOID The Wasabi Today", {.size = 100});
  AddLabel(board, "Faded", FromTop(290, 670), "Fading", {.size = 90, .color = kWhite.WithAlpha(0.6f)});
  AddLabel(board, "Small", FromTop(0, 800), "Thirty units: jalapeño × 120, +45%", {.size = 30});
  AddLabel(board, "Fallback", FromTop(0, 880), "Forty-five units: 辣椒 перец", {.size = 45});
  // The size also picks the column: 30 goes left, to -270, and 44 right, to 250. At a width of 470
  // the two stay 50 apart.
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
  // x is the left edge of the next coin, hence the added half size for its centre. Starting at
  // -500, the six coins and the gaps of 36 between them end at 488.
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
  // Sticks out of the 420 by 360 window: its right edge is at 100 + 210 = 310 against 210, its top
  // at 60 + 210 = 270 against 180, so both are cut.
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
  // A blank line goes before each paragraph but the first. The leading std::string is needed,
  // since two character pointers cannot be added. Seven paragraphs of two copies make 14 in all.
  for (int paragraph = 0; paragraph < 7; ++paragraph) page += std::string(paragraph ? "\n\n" : "") + kProse + kProse;
  Dialog::Show({.title = "A Long Page", .message = page, .buttons = {"Close"}});
}

}  // namespace zestivo::gallery
