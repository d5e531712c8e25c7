/*
 * Builds the tool tray from widgets and wires it to its logic. AddToolSet makes a hidden tray with
 * three slots, hangs the price and ad tags on slots 1 and 2, prepares the animators, and then
 * creates ToolSetUi and ToolSetHandler on the canvas. Slot order and trigger names must match what
 * ToolSetUi uses, as it finds items by index and animations by name.
 */
#include "game/ui/rewards/tools/views/tool_set_view.h"

#include "engine/ui/canvas.h"
#include "engine/ui/fader.h"
#include "game/art/widgets/widgets.h"
#include "game/framework/stacking.h"
#include "game/ui/hud_layout.h"
#include "game/ui/rewards/tools/tool_set_ui.h"

namespace zestivo {
namespace {

constexpr Vec2 kTraySize{930, 372};
constexpr Vec2 kSlotSize{244, 244};
// Slots 244 wide and 292 apart leave 48 between them, and 12 between their frames, which reach 18
// further on each side.
constexpr float kSlotStep = 292;
constexpr float kSlotRadius = 54;
constexpr Vec2 kTagSize{214, 78};
// This is -126: the tag's centre lies 4 below the slot's lower edge, so the 78-high pill covers 35
// of the slot and hangs 43 below it.
constexpr float kTagDrop = -kSlotSize.y / 2 - 4;
constexpr Color kRegularFrame = Color::Hex(0xFFFFFF, 0.28f);
constexpr Color kSelectedFrame = art::kYellow;
constexpr art::ButtonColors kSlotColors{art::kPorcelain, art::kSand};

struct Slot {
  Ref<Node> root;
  Ref<Image> frame;
  Ref<Image> icon;
  Ref<Button> button;
  Ref<Node> lock;
};

Slot AddSlot(Node& tray, int index) {
  Node& root =
      AddWidget(tray, "Slot" + std::to_string(index), {.position = {(index - 1) * kSlotStep, 22}, .size = kSlotSize});
  Image& frame = art::AddPlate(root, "Frame", art::Inset(-18), kSlotRadius + 18, kRegularFrame);
  Button& button =
      art::AddBlankButton(root, "Tool" + std::to_string(index), {.size = kSlotSize}, kSlotRadius, kSlotColors);
  Node& face = art::FaceOf(button);
  Image& icon = AddImage(face, "Icon", art::Inset(22), {.keepAspect = true});
  Slot slot{root, frame, icon, button, nullptr};
  if (index == 0) return slot;

  // A veil over the prize, and a padlock on its corner.
  Node& lock = AddWidget(face, "Lock", art::Inset(0));
  art::AddPlate(lock, "Veil", art::Inset(0), kSlotRadius, art::kOutline.WithAlpha(0.35f));
  Node& badge = AddWidget(lock, "Badge", {.anchor = Anchor::kTopRight, .position = {-18, -22}, .size = Vec2(96)});
  art::AddPlate(badge, "Rim", art::Inset(0), 48, art::kOutline);
  art::AddIcon(badge, "lock", art::Inset(12));
  slot.lock = lock;
  return slot;
}

struct Tag {
  Ref<Node> root;
  Ref<Label> text;
};

/// A pill over the bottom edge of a slot, with an icon and a few words.
Tag AddTag(Node& slot, std::string name, std::string_view icon, Color color, std::string caption = "") {
  Node& tag = AddWidget(slot, std::move(name), {.position = {0, kTagDrop}, .size = kTagSize});
  art::AddPlate(tag, "Rim", art::Inset(-6), kTagSize.y / 2 + 6, art::kOutline);
  art::AddPlate(tag, "Face", art::Inset(0), kTagSize.y / 2, color);
  art::AddIcon(tag, icon, {.anchor = Anchor::kLeft, .position = {34, 2}, .size = Vec2(86)});
  // The text area is 214 - 86 = 128 wide and centred 34 right of the middle, so it starts at -30.
  // That is where the icon ends: 86 wide, centred 34 in from the left edge at -107.
  Label& text = art::AddTitle(tag, "Text", {.anchor = Anchor::kFill, .position = {34, 2}, .size = {-86, 0}},
                              std::move(caption), 48);
  return {tag, text};
}

// Squeezes, swells and settles the slot while it swings to `turn` and half as far back: 10 gives
// 10, then -5. It ends at scale 1 and no turn, so the slot needs no reset afterwards.
Clip Pop(Node& slot, float turn) {
  return Clip(0.7f)
      .Scale(slot,
             Curve{{0, 1}, {0.12f, 0.8f, Ease::OutQuad}, {0.34f, 1.25f, Ease::OutQuad}, {0.7f, 1, Ease::OutElastic}})
      .Euler(slot, {{0, kZero}, {0.2f, {0, 0, turn}}, {0.45f, {0, 0, -turn / 2}}, {0.7f, kZero, Ease::OutBack}});
}

/// A ring of light and a few sparkles around a slot that has just been won.
void AddWinFlash(Node& slot, Clip& clip) {
  Image& ring = art::AddIcon(slot, "ring", {.size = Vec2(300)}, art::kSeed);
  // Scaled to nothing until the clip plays. The scale curve has two keys at 0.55, which cut from
  // 1.6 to 0, so the ring is gone again before the clip ends.
  ring.GetNode().SetLocalScale(0);
  clip.Scale(ring.GetNode(), Curve{{0.1f, 0.6f}, {0.55f, 1.6f, Ease::OutQuad}, {0.55f, 0}})
      .Float(art::OpacityOf(ring.GetNode().Add<Fader>()), {{0.1f, 1}, {0.55f, 0}});
  for (int i = 0; i < 5; ++i) {
    // Five sparks 72 degrees apart, starting straight up: 90, 162, 234, 306 and 378. Each flies
    // from 80 to 200 away from the slot's centre.
    const float angle = glm::radians(90.0f + i * 72);
    const Vec3 out{std::cos(angle) * 200, std::sin(angle) * 200, 0};
    Node& spark = art::AddIcon(slot, "sparkle", {.size = Vec2(70)}, i % 2 ? art::kYellow : kWhite).GetNode();
    spark.SetLocalScale(0);
    clip.Position(spark, {{0.12f, out * 0.4f}, {0.6f, out, Ease::OutQuad}})
        .Scale(spark, Curve{{0.12f, 0}, {0.3f, 1.2f}, {0.6f, 0, Ease::InQuad}});
  }
}

}  // namespace

ToolSetHandler& AddToolSet(Node& parent, ToolSetLook look) {
  Node& canvas = AddCanvas(parent, "ToolSet", kGameCanvasOrder);
  // Puts the tray's lower edge 26 above the banner strip; the position is that of its centre, 186
  // higher.
  const float lift = hud::kBannerStrip + 26 + kTraySize.y / 2;
  Node& frame = AddWidget(canvas, "MainFrame",
                          {.anchor = Anchor::kBottom, .position = {0, lift}, .size = kTraySize, .active = false});
  art::AddPlate(frame, "Rim", art::Inset(-8), 78, art::kOutline.WithAlpha(0.6f));
  art::AddPlate(frame, "Tray", art::Inset(0), 70, art::kSlate.WithAlpha(0.82f));

  ToolSetUi::Settings view{.mainFrame = frame, .regularColor = kRegularFrame, .selectedColor = kSelectedFrame};
  std::array<Slot, ToolSetUi::kCount> slots;
  for (int i = 0; i < ToolSetUi::kCount; ++i) {
    slots[i] = AddSlot(frame, i);
    view.iconImages[i] = slots[i].icon;
    view.selectedFrameRenderers[i] = slots[i].frame;
    view.selectionButtons[i] = slots[i].button;
    view.locks[i] = slots[i].lock;
  }

  // Both price pills share this parent. SetPriceTagAvailable swaps the pills, while ShowBadges
  // hides the parent once item 1 is owned, so a later change of money does not bring a price back.
  Node& priceTag = AddWidget(*slots[1].root, "PriceTag", art::Inset(0));
  const Tag affordable = AddTag(priceTag, "Affordable", "coin", art::kGoGreen);
  const Tag tooDear = AddTag(priceTag, "TooDear", "coin", art::kSteel.Darker(0.3f));
  view.priceTagAvailable = affordable.root;
  view.coinItemPriceAvailable = affordable.text;
  view.priceTagLocked = tooDear.root;
  view.coinItemPriceLocked = tooDear.text;
  view.tags[1] = priceTag;
  Node& adTag = *AddTag(*slots[2].root, "AdTag", "video", Color::Hex(0x3FA9F5), "Free").root;
  view.tags[2] = adTag;

  Clip bought = Pop(*slots[1].root, 10);
  AddWinFlash(*slots[1].root, bought);
  Clip rewarded = Pop(*slots[2].root, -14);
  AddWinFlash(*slots[2].root, rewarded);
  Animator& buttons = frame.Add<Animator>({.timeline = Timeline::Unscaled});
  buttons.AddState("Idle");
  buttons.AddState("Bought", std::move(bought)).Then("Idle");
  buttons.AddState("Rewarded", std::move(rewarded)).Then("Idle");
  buttons.AnyState().OnTrigger("BuyPaid", "Bought").OnTrigger("GetRewarded", "Rewarded");
  view.buttonAnimators = buttons;

  Node& ad = *slots[2].root;
  // An animator of its own, so ToolSetUi can disable the beckoning and leave the win clips
  // running. Both turn slot 2, so this one has to be off before "GetRewarded" plays.
  Animator& attention = AddWidget(frame, "Attention").Add<Animator>({.timeline = Timeline::Unscaled});
  attention.AddState(
      "Beckon", Clip(1.6f)
                    .Scale(adTag, Curve{{0, 1}, {0.15f, 1.14f, Ease::OutQuad}, {0.45f, 1, Ease::OutBack}})
                    .Euler(ad, {{0.9f, kZero}, {1.0f, {0, 0, 5}}, {1.1f, {0, 0, -5}}, {1.2f, {0, 0, 3}}, {1.3f, kZero}})
                    .Looping());
  view.rewardedAnimator = attention;

  // The UI comes first: the handler's constructor calls Attach on it, which gives the buttons
  // their way back to the handler.
  ToolSetUi& ui = canvas.Add<ToolSetUi>(std::move(view));
  return canvas.Add<ToolSetHandler>({.toolSetUi = ui,
                                     .rewardedObjects = std::move(look.items),
                                     .coinObjectPrice = look.price,
                                     .doNotChangeTools = look.doNotChangeTools});
}

}  // namespace zestivo
