/*
 * Builds the two looks of the item offer as node trees with keyframed clips, and hands them to
 * their popup components. AddStage makes the shared frame, prize and buttons; each look adds its
 * own props and writes an opening, an idle and a reveal; Celebrate appends the common ending to
 * the reveal; and Perform turns the clips into animator states. The triggers and the event
 * "Finish" are the link to AnimatedRewardedPopup, which hides the popup when "Finish" arrives.
 * Perform has to run before LookOf, which fetches the Animator that Perform adds.
 */
#include "game/ui/rewards/item_popups/views/item_popup_views.h"

#include <fmt/core.h>

#include "engine/ui/fader.h"
#include "game/art/widgets/widgets.h"
#include "game/framework/utilities/anim_event_trigger_detector.h"

namespace zestivo {
namespace {

using Popup = RewardedPopupBase;

constexpr Vec2 kCardSize{840, 1040};
constexpr Vec3 kItemPlace{0, 170, 0};
constexpr float kItemSize = 420;
constexpr Vec3 kLockPlace{215, 45, 0};
// Both reveals are clips of this length, and Celebrate counts its fade-out back from it. A look's
// own moves therefore have to be over by 1.75 s to be seen in full.
constexpr float kRevealSeconds = 2;

/// What both looks share: the frame, the prize's place, the two buttons and the animator's ways.
struct Stage {
  art::PopupFrame frame;
  Ref<Node> item;
  Ref<Image> picture;
  Ref<Button> watch;
  Ref<Button> noThanks;
};

Stage AddStage(Node& root, const art::PopupLook& look, std::string action, Color glow) {
  Stage stage{.frame = art::AddPopupFrame(root, look)};
  Node& card = *stage.frame.card;
  Node& rays = art::AddSunburst(card, {.position = kItemPlace, .size = Vec2(760)}, glow);
  art::AddIcon(rays, "glow", {.size = Vec2(620)}, glow.Lighter(0.3f));
  art::AddTwinkles(card, {.position = kItemPlace, .size = {640, 520}}, 7, art::kSeed);
  stage.item = AddWidget(card, "Item", {.position = kItemPlace, .size = Vec2(kItemSize)});
  // The star is only what the image starts with; ShowOfferedItem sets its Picture when the running
  // mini-game is the one offered.
  stage.picture = AddImage(*stage.item, "Picture", art::Inset(0), {.sprite = art::Icon("star"), .keepAspect = true});
  // The idle motion sits on the picture while the clips move and scale its parent, so the two do
  // not write to the same node.
  stage.picture->GetNode().Add<art::IdleMotion>({.period = 2.2f, .bob = 10, .sway = 3});
  stage.watch =
      art::AddWatchAdButton(card, "WatchButton", {.position = {0, -300}, .size = {600, 164}}, std::move(action));
  stage.noThanks = art::AddQuietButton(card, "NoThanksButton", {Anchor::kBottom, {0, -96}});
  return stage;
}

/// Waits unseen for "Start", springs in and idles; "Open" and "Close" end with "Finish".
Popup::Settings Perform(Node& root, const Stage& stage, Clip opening, Clip idle, Clip reveal) {
  // Unscaled, because ShowPopup sets the time scale to 0 and an animation on scaled time would
  // stand still, never reaching "Finish".
  Animator& animator = root.Add<Animator>({.timeline = Timeline::Unscaled});
  animator.AddState("Waiting", Clip().Float(art::OpacityOf(*stage.frame.fader), {{0, 0}}))
      .OnTrigger("Start", "Opening");
  animator.AddState("Opening", std::move(opening)).Then("Idle");
  animator.AddState("Idle", std::move(idle.Looping()));
  // The event lies at the very end of the clip, so the popup is not hidden before the reveal has
  // played through.
  animator.AddState("Revealing", std::move(reveal.Event(reveal.Length(), "Finish")));
  animator.AddState("Closing", art::ShrinkOut(stage.frame).Event(art::kShrinkOutSeconds, "Finish"));
  // Taken from any state, since the buttons already work during the opening and a press then must
  // also lead to "Finish".
  animator.AnyState().OnTrigger("Open", "Revealing").OnTrigger("Close", "Closing");
  return {.rewardedButton = stage.watch, .noThanksButton = stage.noThanks, .picture = stage.picture};
}

AnimatedRewardedPopup::Look LookOf(Node& root) { return {root.Get<Animator>(), root.Add<AnimEventTriggerDetector>()}; }

/// The celebration after a watched ad, and the popup's exit at its end.
void Celebrate(Clip& reveal, const Stage& stage, float from) {
  Node& burst =
      art::AddIcon(*stage.frame.card, "ring", {.position = kItemPlace, .size = Vec2(520)}, art::kSeed).GetNode();
  // The card is on show long before the reveal, so the ring, like the title below, waits at scale
  // 0 until its track begins.
  burst.SetLocalScale(0);
  Node& cheer =
      art::AddTitle(*stage.frame.card, "Won", {.position = {0, -250}}, "It's Yours!", 110, art::kYellow).GetNode();
  cheer.SetLocalScale(0);
  // With `from` at 0.5, the ring grows from 0.4 to 1.7 between 0.5 and 0.9 s, where a second key
  // at the same time drops it to 0. The title's tilt starts at 0.75 s and settles by 1.3 s. The
  // buttons are gone by 0.2 s whatever `from` is.
  reveal.Scale(cheer, art::PopAt(from + 0.25f, 0.4f))
      .Euler(cheer, {{from + 0.25f, {0, 0, -12}}, {from + 0.8f, {0, 0, 3}, Ease::OutElastic}})
      .Scale(burst, Curve{{from, 0.4f}, {from + 0.4f, 1.7f, Ease::OutQuad}, {from + 0.4f, 0}})
      .Float(art::OpacityOf(burst.Add<Fader>()), {{from, 1}, {from + 0.4f, 0}})
      .Scale(stage.watch->GetNode(), Curve{{0, 1}, {0.2f, 0, Ease::InBack}})
      .Scale(stage.noThanks->GetNode(), Curve{{0, 1}, {0.2f, 0, Ease::InBack}})
      .Float(art::OpacityOf(*stage.frame.fader), {{kRevealSeconds - 0.25f, 1}, {kRevealSeconds, 0}})
      .Scale(*stage.frame.card, Curve{{kRevealSeconds - 0.25f, 1}, {kRevealSeconds, 1.15f, Ease::InQuad}});
}

RegularRewardedPopup& BuildRegular(Node& root) {
  const Stage stage = AddStage(root, {"New Item!", kCardSize, art::RibbonColor::Blue}, "Get It!", Color::Hex(0xFF9BE0));
  Node& card = *stage.frame.card;
  Label& name =
      art::AddTitle(card, "ItemName", {.position = {0, -105}, .size = {700, 0}}, "Surprise!", 84, art::kYellow);
  Node& lock = art::AddIcon(card, "lock", {.position = kLockPlace, .size = Vec2(170)}).GetNode();

  // The contents pop in one after another at 0.2, 0.3 and 0.45 s, with the padlock last, over an
  // item that is already appearing.
  Clip opening = art::SpringIn(stage.frame, 0.7f);
  opening.Scale(*stage.item, art::PopAt(0.2f, 0.4f))
      .Scale(name.GetNode(), art::PopAt(0.3f))
      .Scale(lock, art::PopAt(0.45f));
  // The lock rests for 1.6 s of each 2 s round and then shakes by 9 to either side. It begins and
  // ends at zero, so the loop has no jump.
  Clip idle = Clip(2).Euler(lock, {{0, kZero}, {1.6f, kZero}, {1.7f, {0, 0, 9}}, {1.8f, {0, 0, -9}}, {1.9f, kZero}});

  // The padlock rattles and is flung away, and the item jumps for joy.
  constexpr float kBreak = 0.5f;
  Keyframes<Vec3> rattle = kZero;
  // Six swings that alternate and grow: 5 at 0.07 s, -10 at 0.14 s, up to -30 at 0.43 s. Dividing
  // by 7 keeps the last one before kBreak.
  for (int i = 1; i <= 6; ++i) rattle.Add({kBreak * i / 7, {0, 0, (i % 2 ? 5.0f : -5.0f) * i}});
  // From the last swing at -30 the turn runs on to -380, nearly a full circle, so the lock spins
  // as it flies off.
  rattle.Add({kBreak + 0.6f, {0, 0, -380}});
  Clip reveal(kRevealSeconds);
  // The item is pressed down to 0.86 while the lock rattles, and springs up to 1.12 once it
  // breaks. The lock's position track starts at kBreak, which keeps it in place until then.
  reveal.Euler(lock, rattle)
      .Scale(lock, Curve{{0, 1}, {kBreak, 1.4f, Ease::InQuad}, {kBreak + 0.6f, 0.6f}})
      .Position(lock, {{kBreak, kLockPlace}, {kBreak + 0.6f, {820, 620, 0}, Ease::OutQuad}})
      .Scale(*stage.item, Curve{{0, 1}, {kBreak, 0.86f, Ease::InQuad}, {kBreak + 0.7f, 1.12f, Ease::OutElastic}});
  Celebrate(reveal, stage, kBreak);

  Popup::Settings settings = Perform(root, stage, std::move(opening), std::move(idle), std::move(reveal));
  // This also decides the ending of the ad placement's name.
  settings.popupType = Popup::RewardedPopupType::Sashimi;
  settings.itemName = name;
  return root.Add<RegularRewardedPopup>(settings, LookOf(root));
}

// The braces are fmt placeholders: each name needs an argument in GiftPart, and a literal brace
// would have to be doubled.
constexpr const char* kGiftSvg = R"svg(<svg viewBox="0 0 {w} {h}">
  <linearGradient id="paper" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="{light}"/><stop offset="1" stop-color="{dark}"/>
  </linearGradient>
  <rect x="6" y="6" width="{iw}" height="{ih}" rx="{r}" fill="url(#paper)" stroke="#2B1B4A" stroke-width="12"/>
  <rect x="{bandX}" y="12" width="{band}" height="{bandH}" fill="#FFC21F" stroke="#2B1B4A" stroke-width="8"/>
  <rect x="30" y="18" width="{glossW}" height="{glossH}" rx="{glossR}" fill="#FFFFFF" opacity="0.25"/>
</svg>)svg";

// For 360 by 300 the paper is 348 by 288 and starts at 6, so its outline, 12 wide, reaches just to
// the edge of the picture. The band is 72 wide and starts at 144, which centres it.
Sprite GiftPart(Vec2 size, float radius) {
  using fmt::arg;
  const float band = size.x * 0.2f;
  // fmt::runtime puts off the check of the template to this call, so a placeholder without an
  // argument throws here instead of failing to compile.
  return Sprite::FromSvg(
      fmt::format(fmt::runtime(kGiftSvg), arg("w", size.x), arg("h", size.y), arg("iw", size.x - 12),
                  arg("ih", size.y - 12), arg("r", radius), arg("light", art::SvgColor(art::kRed.Lighter(0.25f))),
                  arg("dark", art::SvgColor(art::kRed.Darker(0.1f))), arg("bandX", (size.x - band) / 2),
                  arg("band", band), arg("bandH", size.y - 24), arg("glossW", size.x * 0.3f),
                  arg("glossH", size.y * 0.3f), arg("glossR", size.y * 0.12f)));
}

constexpr const char* kBowSvg = R"svg(<svg viewBox="0 0 200 110">
  <path d="M100 70 C60 10 10 0 12 40 C14 80 70 80 100 70 Z" fill="#FFC21F" stroke="#2B1B4A" stroke-width="9"/>
  <path d="M100 70 C140 10 190 0 188 40 C186 80 130 80 100 70 Z" fill="#FFC21F" stroke="#2B1B4A" stroke-width="9"/>
  <circle cx="100" cy="70" r="22" fill="#FFD65C" stroke="#2B1B4A" stroke-width="9"/>
</svg>)svg";

MysteryRewardedPopup& BuildMystery(Node& root) {
  const Stage stage =
      AddStage(root, {"Mystery Box!", kCardSize, art::RibbonColor::Purple}, "Open It!", Color::Hex(0x6FF0FF));
  Node& card = *stage.frame.card;
  Node& item = *stage.item;
  // ShowOfferedItem sets the picture as the popup opens, so the scale of 0 is what keeps the prize
  // secret until the burst.
  item.SetLocalScale(0);

  constexpr Vec3 kBoxPlace{0, 60, 0};
  constexpr Vec3 kLidPlace{0, 220, 0};
  Node& box = AddWidget(card, "Gift", {.position = kBoxPlace, .size = {360, 300}});
  AddImage(box, "Body", art::Inset(0), {.sprite = GiftPart({360, 300}, 30)});
  Node& lid = AddWidget(card, "Lid", {.position = kLidPlace, .size = {410, 110}});
  // Added before the top, which is therefore drawn over it. The drawing of 200 by 110 grows about
  // 1.15 times both ways, so it keeps its shape.
  AddImage(lid, "Bow", {.position = {0, 95}, .size = {230, 126}}, {.sprite = Sprite::FromSvg(kBowSvg)});
  AddImage(lid, "Top", art::Inset(0), {.sprite = GiftPart({410, 110}, 26)});
  // The prize comes out in front of the box.
  item.MoveToLastSibling();
  // Added after the prize was moved to the end, so the marks lie in front of it. Their common
  // parent lets one scale track show and hide all three.
  Node& marks = AddWidget(card, "QuestionMarks");
  constexpr std::array<std::pair<Vec2, float>, 3> kMarks{{{{-290, 260}, 150}, {{300, 300}, 120}, {{300, 20}, 100}}};
  // The turn follows the side: 14.5 at x = -290 and -15 at x = 300. The period follows the size,
  // about 2.1 s for 150 and 1.4 s for 100, so the marks do not sway in step.
  for (const auto& [place, size] : kMarks) {
    art::AddTitle(marks, "Mark", {.position = place, .rotation = -place.x / 20}, "?", size, art::kYellow)
        .GetNode()
        .Add<art::IdleMotion>({.period = size / 70, .bob = 12, .sway = 8});
  }

  Clip opening = art::SpringIn(stage.frame, 0.8f);
  // Box and lid share the same times and drop, so they fall as one from 0.15 to 0.5 s. The box
  // then springs back from a squash of 1.15 by 0.85.
  opening.Position(box, {{0.15f, kBoxPlace + kUp * 500.0f}, {0.5f, kBoxPlace, Ease::InQuad}})
      .Position(lid, {{0.15f, kLidPlace + kUp * 500.0f}, {0.5f, kLidPlace, Ease::InQuad}})
      .Scale(box, {{0.5f, {1.15f, 0.85f, 1}}, {0.8f, kOne, Ease::OutElastic}})
      .Scale(marks, art::PopAt(0.45f));
  // Something inside wants out.
  Clip idle = Clip(1.4f)
                  .Position(lid, {{0, kLidPlace}, {1, kLidPlace}, {1.08f, kLidPlace + kUp * 26.0f}, {1.2f, kLidPlace}})
                  .Euler(box, {{0, kZero}, {1, kZero}, {1.06f, {0, 0, 4}}, {1.14f, {0, 0, -4}}, {1.22f, kZero}});

  constexpr float kBurst = 0.6f;
  Keyframes<Vec3> shake = kZero;
  // The swings grow from 3 at 0.09 s to -18 at 0.51 s.
  for (int i = 1; i <= 6; ++i) shake.Add({kBurst * i / 7, {0, 0, (i % 2 ? 3.0f : -3.0f) * i}});
  // Unlike the padlock, the box has to be upright again when it bursts.
  shake.Add({kBurst, kZero});
  Clip reveal(kRevealSeconds);
  // The marks shrink away from 0.3 to 0.6 s. From then until 1.05 s the box vanishes while the
  // prize grows and rises from 120 below its place to 60 above it, so one seems to come out of the
  // other.
  reveal.Euler(box, shake)
      .Scale(box, {{0, kOne},
                   {kBurst, {1.12f, 0.9f, 1}, Ease::InQuad},
                   {kBurst + 0.15f, kOne},
                   {kBurst + 0.45f, kZero, Ease::InBack}})
      .Position(lid, {{kBurst, kLidPlace}, {kBurst + 0.5f, kLidPlace + Vec3{260, 700, 0}, Ease::OutQuad}})
      .Euler(lid, {{kBurst, kZero}, {kBurst + 0.5f, {0, 0, -120}}})
      .Scale(marks, Curve{{kBurst - 0.3f, 1}, {kBurst, 0, Ease::InBack}})
      .Scale(item, Curve{{kBurst, 0}, {kBurst + 0.45f, 1.05f, Ease::OutBack}})
      .Position(item,
                {{kBurst, kItemPlace + kDown * 120.0f}, {kBurst + 0.45f, kItemPlace + kUp * 60.0f, Ease::OutBack}});
  Celebrate(reveal, stage, kBurst);

  Popup::Settings settings = Perform(root, stage, std::move(opening), std::move(idle), std::move(reveal));
  // The item's name is left unset here; ShowOfferedItem skips an empty label, so the box does not
  // tell what is inside.
  settings.popupType = Popup::RewardedPopupType::Mystery;
  return root.Add<MysteryRewardedPopup>(settings, LookOf(root));
}

// Starts inactive, because ShowPopup is what turns the node on.
Node& AddPopupScreen(Node& parent, std::string name) {
  return AddWidget(parent, std::move(name), {.anchor = Anchor::kFill, .active = false});
}

}  // namespace

ItemPopups AddItemPopups(Node& parent) {
  return {BuildRegular(AddPopupScreen(parent, "ItemPopPopup")), BuildMystery(AddPopupScreen(parent, "GiftBoxPopup"))};
}

}  // namespace zestivo
