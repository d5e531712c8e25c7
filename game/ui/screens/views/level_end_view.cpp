/*
 * Builds the pop-up that ends a level, and the in-level canvas layers that are switched off while
 * it is open. The win and loss looks are both built up front under separate nodes, and both write
 * their tracks into one shared opening clip, so a single "Opening" state serves either result. The
 * trigger "End" then leads from that state to "Closing". Both clips raise an event at their last
 * moment, and `LevelEndPopupUI` receives the animator, the event detector and the two looks.
 */
#include "game/art/widgets/widgets.h"
#include "game/framework/utilities/anim_event_trigger_detector.h"
#include "game/ui/screens/level_end_popup_ui.h"
#include "game/ui/screens/views/views.h"

namespace zestivo {
namespace {

constexpr Color kBackdrop = Color::Hex(0x4B22B0, 0.84f);
// Has to outlast the latest track in the clip: the third star lands at 0.45 + 2 * 0.18 = 0.81 and
// its ring is gone at 1.09. Retiming the stars means checking this value too, as "OpeningFinished"
// is raised at this moment.
constexpr float kOpeningSeconds = 1.1f;
constexpr float kClosingSeconds = 0.3f;
constexpr Vec3 kMascotPlace{0, -50, 0};
constexpr Vec2 kVerdictPlace{0, -500};

constexpr std::array<Placement, 3> kStars{{
    {.position = {-255, 590}, .size = Vec2(225), .rotation = 16},
    {.position = {0, 650}, .size = Vec2(285)},
    {.position = {255, 590}, .size = Vec2(225), .rotation = -16},
}};

/// Each star slams down and sends out a ring.
void AddStars(Node& look, Clip& opening) {
  // The stars land at 0.45, 0.63 and 0.81, each starting its fall 0.16 earlier, so the next one
  // sets off 0.02 after the last has landed.
  float landing = 0.45f;
  for (const Placement& place : kStars) {
    Image& ring = art::AddIcon(look, "ring", place, art::kSeed);
    ring.GetNode().SetLocalScale(0);
    Node& star = art::AddIcon(look, "star", place).GetNode();
    const float start = landing - 0.16f;
    // Two keys at the same time make a jump: the star is at scale 0 until `start`, then at once at
    // 1.9, and shrinks to 0.85 as it hits. The ring appears in the same way at the landing and
    // drops back to 0 when it has faded.
    opening
        .Scale(star,
               Curve{{start, 0}, {start, 1.9f}, {landing, 0.85f, Ease::InQuad}, {landing + 0.2f, 1, Ease::OutBack}})
        .Euler(star, {{start, {0, 0, place.rotation + 70}}, {landing, {0, 0, place.rotation}}})
        .Scale(ring.GetNode(),
               Curve{{landing, 0}, {landing, 0.7f}, {landing + 0.28f, 1.8f, Ease::OutQuad}, {landing + 0.28f, 0}})
        .Float(art::OpacityOf(ring.GetNode().Add<Fader>()), {{landing, 1}, {landing + 0.28f, 0}});
    landing += 0.18f;
  }
}

Node& AddMascot(Node& look, std::string_view icon, art::IdleMotion::Settings motion) {
  Node& mascot = look.AddChild("Mascot", {.position = kMascotPlace});
  // The idle motion sits on the icon and not on the returned node, which the opening clip moves,
  // scales or turns. On one node the two would write to the same transform.
  art::AddIcon(mascot, icon, {.size = {590, 653}}).GetNode().Add<art::IdleMotion>(motion);
  return mascot;
}

// Pops up at 0.3 while swinging from -14 degrees, and stays tilted at 3 degrees.
void AddVerdict(Node& look, Clip& opening, std::string text, Color color) {
  Node& verdict = art::AddTitle(look, "Verdict", {.position = kVerdictPlace}, std::move(text), 160, color).GetNode();
  opening.Scale(verdict, art::PopAt(0.3f, 0.35f))
      .Euler(verdict, {{0.3f, {0, 0, -14}}, {1, {0, 0, 3}, Ease::OutElastic}});
}

void DressWin(Node& look, Clip& opening) {
  Node& rays = art::AddSunburst(look, {.position = kMascotPlace, .size = Vec2(1500)}, Color::Hex(0xF08CFF));
  art::AddIcon(rays, "glow", {.size = Vec2(1000)}, Color::Hex(0xFFB070));
  art::AddTwinkles(look, {.position = kMascotPlace, .size = {940, 760}}, 9, art::kSeed);
  Node& mascot = AddMascot(look, "mascot", {.period = 0.7f, .bob = 16, .sway = 5});
  // The mascot leaps from 260 below its place to 80 above it, stretched tall on the way up, and is
  // back at 0.56. The squash peaks just after that, at 0.62, so it reads as the impact; the two
  // tracks must be retimed together.
  opening.Scale(rays, Curve{{0.1f, 0}, {0.55f, 1, Ease::OutCubic}})
      .Position(mascot, {{0.1f, kMascotPlace + kDown * 260.0f},
                         {0.36f, kMascotPlace + kUp * 80.0f, Ease::OutQuad},
                         {0.56f, kMascotPlace, Ease::InQuad}})
      .Scale(mascot, {{0.1f, kZero},
                      {0.32f, {0.9f, 1.12f, 1}, Ease::OutQuad},
                      {0.54f, kOne},
                      {0.62f, {1.14f, 0.86f, 1}},
                      {0.85f, kOne, Ease::OutBack}});
  AddVerdict(look, opening, "Complete!", art::kYellow.Lighter(0.15f));
}

void DressLoss(Node& look, Clip& opening) {
  Node& rays = art::AddSunburst(look, {.position = kMascotPlace, .size = Vec2(1300)}, art::kSkyBlue.WithAlpha(0.5f));
  Node& mascot = AddMascot(look, "mascot_sad", {.period = 2.4f, .pulse = 0.015f, .sway = 3});
  opening.Scale(rays, art::PopAt(0.1f, 0.6f))
      .Scale(mascot, art::PopAt(0.1f, 0.4f))
      .Euler(mascot, {{0.4f, kZero}, {1, {0, 0, -7}, Ease::InOutSine}});
  AddVerdict(look, opening, "So Close!", art::kSkyBlue.Lighter(0.45f));
}

Clip Closing(Fader& fader, Node& content) {
  return Clip(kClosingSeconds)
      .Float(art::OpacityOf(fader), {{0.12f, 1}, {kClosingSeconds, 0}})
      .Scale(content, Curve{{0, 1}, {kClosingSeconds, 0.2f, Ease::InBack}})
      .Event(kClosingSeconds, "ClosingFinished");
}

}  // namespace

// Disables the canvas while the level end pop-up is open and leaves the node itself active.
// Content that should vanish behind the pop-up belongs under the returned node.
Node& AddInLevelLayer(Node& parent, std::string name) {
  Node& layer = AddCanvas(parent, std::move(name));
  Canvas& canvas = layer.Get<Canvas>();
  LevelEndPopupUI::OnLevelEndPopUpOpen.Connect(canvas, [&canvas] { canvas.SetEnabled(false); });
  LevelEndPopupUI::OnLevelEndPopUpClose.Connect(canvas, [&canvas] { canvas.SetEnabled(true); });
  return layer;
}

void AddLevelEndPopup(Node& parent) {
  Node& popup = AddScreen(parent, "LevelEndPopup");
  Fader& fader = popup.Add<Fader>();
  art::AddDimmer(popup).Tint = kBackdrop;
  Node& content = AddWidget(popup, "Content");
  Node& won = content.AddChild("Won");
  Node& lost = content.AddChild("Lost");
  // A child of the content and not of either look, so the level number is there after a win and a
  // loss alike.
  Label& level = art::AddRibbon(content, {.position = {0, 390}, .scale = 1.1f}, "", art::RibbonColor::Red);

  Clip opening(kOpeningSeconds);
  DressWin(won, opening);
  AddStars(won, opening);
  DressLoss(lost, opening);
  // The label's parent is the ribbon, which unrolls sideways from zero width. The last key repeats
  // the 1.1 of its placement, so both have to change together.
  opening.Float(art::OpacityOf(fader), {{0, 0}, {0.18f, 1}})
      .Scale(*level.GetNode().Parent(), {{0, {0, 0.6f, 1}}, {0.4f, Vec3(1.1f), Ease::OutBack}})
      .Event(kOpeningSeconds, "OpeningFinished");

  Animator& animator = AddUnscaledAnimator(popup);
  animator.AddState("Opening", std::move(opening)).OnTrigger("End", "Closing");
  animator.AddState("Closing", Closing(fader, content));
  popup.Add<LevelEndPopupUI>({animator, popup.Add<AnimEventTriggerDetector>(), level, won, lost});
}

}  // namespace zestivo
