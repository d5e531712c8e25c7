/*
 * Builds an offer's stage in three layers, a backdrop canvas, a 3D set with its own camera and a
 * front canvas, and makes the clips that move it. The constructor fills the node references, and
 * the clips then take those nodes as their targets. Reveal and Refusal both extend the same Exit
 * and differ in when it starts. Perform gives the finished clips to an animator, where triggers
 * choose between them, and returns the parts that the offer works with.
 */
#include "game/minigames/offers/theatre.h"

#include "engine/ui/ui.h"
#include "game/art/effects/chasing_lights.h"
#include "game/art/model.h"
#include "game/art/props/fairground.h"
#include "game/art/shapes/solids.h"
#include "game/framework/stacking.h"

namespace zestivo::offers {
namespace {

using namespace art;

// Half the height of the camera's picture in units of the set. At 100 screen units to one of
// these, the whole 19.2 make a picture 1920 high.
constexpr float kHalfSetHeight = 9.6f;
constexpr Vec2 kItemPlace{0, 130};
/// Where the picture stands, so that its item sits on the podium's top.
constexpr Vec2 kItemSeat{0, 48};
// AddSet puts the podium here, the entrance ends here and the exit starts here, so the podium does
// not jump between clips.
constexpr Vec3 kPodiumPlace{0, -2.3f, 0};
constexpr Vec3 kBelowTheScreen{0, -22, 0};
constexpr float kPodiumRadius = 3.3f;
constexpr float kApplauseSeconds = 1.7f;
constexpr float kExitSeconds = 0.45f;

/// Keeps its node at the distance where the set just fills the camera's picture.
class FillsPicture final : public Component {
  void OnEnable() override {
    // The distance is half the height over the tangent of half the angle: at 60 degrees, 9.6 /
    // 0.577 = 16.6 units ahead. The node must stand under a camera, and the angle is read only on
    // enabling, so a later change of the lens does not move the set.
    const float fieldOfView = GetNode().FindInParents<Camera>()->Lens.fieldOfView;
    GetNode().SetLocalPosition(kForward * (kHalfSetHeight / std::tan(Radians(fieldOfView / 2))));
  }
};

Shape Podium(Color drum) {
  constexpr float r = kPodiumRadius;
  // The profile starts on the axis underneath, goes out and up the side, and returns to the axis
  // at height 0. The node's origin is thus the middle of the top, which is why the "Top" child
  // needs no offset.
  return Lathe({{0, -1.5f, 0, kCoin},
                {r + 0.3f, -1.5f, 0.1f},
                {r + 0.3f, -1.18f, 0.14f},
                {r, -1.18f, 0, drum},
                {r, -0.3f, 0, kCoin},
                {r + 0.18f, -0.3f, 0.1f},
                {r + 0.18f, 0.04f, 0.14f},
                {r - 0.2f, 0.04f, 0, kCream},
                {r - 0.25f, 0},
                {r - 1, 0, 0, kPorcelain},
                {0, 0}},
               40);
}

std::vector<Vec3> PodiumBulbs() {
  std::vector<Vec3> places;
  // Nine bulbs from +70 to -70 degrees, 17.5 apart, on the side that faces the camera. Height
  // -0.74 is midway between the drum's edges at -1.18 and -0.3, and the extra 0.1 keeps the bulbs
  // from sinking into the drum.
  for (int i = -4; i <= 4; ++i) places.push_back(AngleAxis(-17.5f * i, kUp) * Vec3(0, -0.74f, -kPodiumRadius - 0.1f));
  return places;
}

/// Tall enough for a 9:21 screen.
Shape Curtains(Color cloth) { return Drape({3.6f, 28}, 14, cloth).Moved({-6.1f, 13.6f, 0}).Paired(); }

void AddSpotlight(Node& back, float side) {
  // The pivot is the middle of the beam's lower edge, so a turn of about 180 degrees makes it hang
  // down from y = 1300. The 18 degrees tip the two beams in opposite directions.
  Node& beam =
      AddImage(back, "Spotlight",
               {.position = {side * 440, 1300}, .size = {1000, 2500}, .pivot = {0.5f, 0}, .rotation = 180 - side * 18},
               {.sprite = Icon("ray"), .tint = kWhite.WithAlpha(0.3f)})
          .GetNode();
  // Phases of -1/6 and +1/6 keep the two beams from swaying in step.
  beam.Add<IdleMotion>({.period = 3.4f, .phase = side / 6, .sway = 3});
}

}  // namespace

Theatre::Theatre(Node& root, const TheatreLook& look) : _root(root) {
  AddBackdrop(look);
  AddSet(look);
  AddFront(look);
}

void Theatre::AddBackdrop(const TheatreLook& look) {
  _back = AddCanvas(_root, "Backdrop", kOfferBackdropOrder);
  _back->Add<Fader>();
  AddImage(*_back, "Cloth", {.anchor = Anchor::kFill, .touchable = true}, {.tint = look.backdrop});
  for (const float side : {-1.0f, 1.0f}) AddSpotlight(*_back, side);
  AddIcon(*_back, "glow", {.position = kItemPlace, .size = Vec2(1300)}, look.light);
  _rays = AddSunburst(*_back, {.position = kItemPlace, .size = Vec2(1300)}, kCream.WithAlpha(0.8f));
  AddImage(*_back, "Floor", {.position = {0, -290}, .size = {1200, 1100}, .pivot = {0.5f, 1}},
           {.tint = look.backdrop.Darker(0.35f)});
  AddImage(*_back, "PoolOfLight", {.position = {0, -410}, .size = {1250, 330}},
           {.sprite = Icon("glow"), .tint = look.light});
}

void Theatre::AddSet(const TheatreLook& look) {
  // This camera draws the offer's layer alone and paints no background of its own, which leaves
  // the backdrop canvas visible behind the set.
  _camera =
      _root.AddChild("Camera", {.layer = kOfferLayer})
          .Add<Camera>({.backdrop = Backdrop::Nothing, .layers = MaskOf(kOfferLayer), .order = kOfferCameraOrder});
  Node& set = _camera->GetNode().AddChild("Set");
  set.Add<FillsPicture>();

  const Material bright{.glow = kSetGlow};
  // The colour is painted into the mesh, so it also goes to the cache as the key; otherwise
  // differently coloured looks could not be told apart.
  _curtains = AddTrim(set, "Curtains", CachedMesh([&] { return Curtains(look.curtains); }, look.curtains), {}, bright);
  _podium = AddTrim(set, "Podium", CachedMesh([&] { return Podium(look.podium); }, look.podium),
                    {.position = kPodiumPlace, .euler = {-7, 0, 0}}, bright);
  // Unscaled like the animator, so that the lights keep time with the clips when game time is
  // slowed or stopped.
  _podium->Add<ChasingLights>({.places = PodiumBulbs(), .radius = 0.2f, .timeline = Timeline::Unscaled});
  _podiumTop = _podium->AddChild("Top");
}

void Theatre::AddFront(const TheatreLook& look) {
  _front = AddCanvas(_root, "Front", kOfferCanvasOrder);
  _front->Add<Fader>();
  _title = AddRibbon(*_front, {.position = {0, 665}}, look.title, look.ribbon);
  // AddRibbon returns the label, whose text changes on reveal, but the clips scale the ribbon as a
  // whole, so its parent is kept too.
  _ribbon = _title->GetNode().Parent();

  _item = AddWidget(*_front, "Item", {.position = kItemSeat});
  _picture = AddIcon(*_item, "star", {.size = Vec2(640)});
  _picture->GetNode().Add<IdleMotion>({.period = 2.4f, .bob = 16, .sway = 2.5f});
  AddTwinkles(*_front, {.position = kItemPlace, .size = {840, 760}}, 12);

  _buttons = AddWidget(*_front, "Buttons", {.position = {0, -640}});
  _rewardedButton =
      AddWatchAdButton(*_buttons, "RewardedButton", {.position = {0, 50}, .size = {620, 164}}, look.action);
  _noThanksButton = AddQuietButton(*_buttons, "NoThanksButton", {.position = {0, -104}});
}

Clip Theatre::Entrance() const {
  return Clip(kEntranceSeconds)
      .Scale(*_curtains, {{0, {0.55f, 1, 1}}, {0.7f, kOne, Ease::OutCubic}})
      .Position(*_podium, {{0, kBelowTheScreen}, {0.45f, kPodiumPlace, Ease::OutCubic}})
      .Scale(*_rays, PopAt(0.3f, 0.5f))
      .Scale(*_ribbon, PopAt(0.2f))
      .Scale(*_buttons, PopAt(0.45f));
}

Clip Theatre::Exit(float start) const {
  const float end = start + kExitSeconds;
  return Clip(end)
      .Scale(*_buttons, Curve{{0, 1}, {0.22f, 0, Ease::InBack}})
      .Scale(*_curtains, {{start, kOne}, {end, {2, 1, 1}, Ease::InCubic}})
      .Position(*_podium, {{start, kPodiumPlace}, {end, kBelowTheScreen, Ease::InCubic}})
      .Float(OpacityOf(_back->Get<Fader>()), {{start + 0.15f, 1}, {end, 0}})
      .Float(OpacityOf(_front->Get<Fader>()), {{start + 0.05f, 1}, {end - 0.15f, 0}})
      .Event(end, "Finish");
}

Clip Theatre::Reveal(float revealTime) const {
  // Captures copies of the references and not `this`, because the clip outlives the Theatre, which
  // may be a local variable of the function that builds the offer.
  const auto applaud = [front = _front, podium = _podium, title = _title] {
    AddConfettiShower(*front);
    podium->Get<ChasingLights>().Flash(kApplauseSeconds);
    title->SetText("Unlocked!");
  };
  return Exit(revealTime + kApplauseSeconds)
      .Call(revealTime, applaud)
      .Scale(*_ribbon, Curve{{revealTime, 1}, {revealTime + 0.6f, 1.25f, Ease::Punch}, {revealTime + 0.6f, 1}})
      .Scale(*_rays, Curve{{revealTime, 1}, {revealTime + 0.4f, 1.45f, Ease::OutBack}});
}

Clip Theatre::Refusal() const { return Exit(0); }

OfferView Theatre::Perform(Clip entrance, Clip reveal, Clip refusal) const {
  auto& animator = _root.Add<Animator>({.timeline = Timeline::Unscaled});
  animator.AddState("Waiting");
  animator.AddState("Entering", std::move(entrance));
  animator.AddState("Opening", std::move(reveal));
  animator.AddState("Closing", std::move(refusal));
  // The transitions leave from any state, so "Open" or "Close" also takes effect in the middle of
  // the entrance.
  animator.AnyState().OnTrigger("Start", "Entering").OnTrigger("Open", "Opening").OnTrigger("Close", "Closing");
  return {.traits = {.camera = _camera, .canvas = _front->Get<Canvas>()},
          .animator = animator,
          .animEventTrigger = _root.Add<AnimEventTriggerDetector>(),
          .rewardedButton = _rewardedButton,
          .noThanksButton = _noThanksButton,
          .changeableShowRewardedObjectImage = _picture};
}

}  // namespace zestivo::offers
