#include "game/art/widgets/widgets.h"
#include "game/ui/screens/mini_game_description_overlay_ui.h"
#include "game/ui/screens/tutorial_hand_overlay_ui.h"
#include "game/ui/screens/views/views.h"

namespace zestivo {
namespace {

// Long enough to be read after the loading screen, which hides the first level's first moments.
constexpr float kDescriptionSeconds = 5;

constexpr Vec2 kFingertip{0.35f, 0.95f};
constexpr Vec3 kLifted{26, -34, 0};

/// How long a grab holds on before the gesture moves on: the ring fills in that time.
constexpr float kHoldSeconds = 1.4f;

struct Hand {
  Node& glove;
  Node& ripple;
  Fader& gloveFader;
  Fader& rippleFader;
  Image& holdRing;
  Fader& holdRingFader;
};

/// The glove comes down at `touch`, and a ripple spreads from the fingertip.
Clip Press(const Hand& hand, float seconds, float touch) {
  return Clip(seconds)
      .Scale(hand.ripple, Curve{{touch, 0}, {touch + 0.5f, 1, Ease::OutCubic}})
      .Float(art::OpacityOf(hand.rippleFader), {{touch + 0.15f, 1}, {touch + 0.5f, 0}});
}

Clip Tap(const Hand& hand) {
  return Press(hand, 0.95f, 0.3f)
      .Position(hand.glove,
                {{0.1f, kLifted}, {0.3f, kZero, Ease::InQuad}, {0.5f, kZero}, {0.85f, kLifted, Ease::InOutSine}})
      .Scale(hand.glove,
             Curve{{0.1f, 1.08f}, {0.3f, 0.88f, Ease::InQuad}, {0.5f, 0.9f}, {0.85f, 1.08f, Ease::InOutSine}})
      .Float(art::OpacityOf(hand.gloveFader), 1)
      .Float(art::OpacityOf(hand.holdRingFader), 0)
      .Looping();
}

/// The glove comes down and stays, and a ring fills round the fingertip for as long as it stays: a hold, which a drag
/// also begins with.
Clip Grab(const Hand& hand) {
  constexpr float kTouch = 0.55f;
  Image* ring = &hand.holdRing;
  return Press(hand, kTouch + kHoldSeconds, kTouch)
      .Position(hand.glove, {{0.3f, kLifted}, {kTouch, kZero, Ease::InQuad}})
      .Scale(hand.glove, Curve{{0.3f, 1.1f}, {kTouch, 0.9f, Ease::InQuad}, {kTouch + kHoldSeconds, 0.86f}})
      .Float(art::OpacityOf(hand.gloveFader), {{0, 0}, {0.2f, 1}})
      .Float(art::OpacityOf(hand.holdRingFader), {{kTouch, 0}, {kTouch + 0.15f, 1}})
      .Float([ring](float fill) { ring->SetFillAmount(fill); }, {{kTouch, 0}, {kTouch + kHoldSeconds, 1}});
}

/// Fades out, so that the jump back to the start is not seen.
Clip LetGo(const Hand& hand) {
  return Clip(0.9f)
      .Position(hand.glove, {{0.1f, kZero}, {0.4f, kLifted, Ease::OutQuad}})
      .Scale(hand.glove, Curve{{0.1f, 0.9f}, {0.4f, 1.1f, Ease::OutQuad}})
      .Float(art::OpacityOf(hand.gloveFader), {{0.65f, 1}, {0.9f, 0}})
      .Float(art::OpacityOf(hand.holdRingFader), {{0, 1}, {0.3f, 0}});
}

Animator& Animate(Node& node, const Hand& hand) {
  Animator& animator = node.Add<Animator>();
  animator.AddState("Free",
                    Clip().Float(art::OpacityOf(hand.gloveFader), 1).Float(art::OpacityOf(hand.holdRingFader), 0));
  animator.AddState("Click", Tap(hand));
  animator.AddState("Drag", Grab(hand));
  animator.AddState("DragEnd", LetGo(hand));
  for (const char* pose : {"Free", "Click", "Drag", "DragEnd"}) animator.AnyState().OnTrigger(pose, pose);
  return animator;
}

}  // namespace

void AddTutorialHandOverlay(Node& parent) {
  Node& overlay = AddScreen(parent, "TutorialHandOverlay");
  Node& hand = AddWidget(overlay, "Hand", {.anchor = Anchor::kBottomLeft, .active = false});
  Image& ripple = art::AddIcon(hand, "ring", {.size = Vec2(220), .scale = 0});
  // A pale track, round which the gold fills.
  Node& hold = AddWidget(hand, "Hold");
  Fader& holdRingFader = hold.Add<Fader>({.opacity = 0});
  Image& holdTrack = art::AddIcon(hold, "ring", {.size = Vec2(190)}, kWhite.WithAlpha(0.55f));
  Image& holdRing = art::AddIcon(hold, "ring", {.size = Vec2(190)}, art::kCoin);
  holdRing.FillDirection = Fill::Clockwise;
  Image& glove = art::AddIcon(hand, "hand", {.size = {208, 260}, .pivot = kFingertip, .rotation = 24});
  Animator& animator = Animate(hand, {glove.GetNode(), ripple.GetNode(), glove.GetNode().Add<Fader>(),
                                      ripple.GetNode().Add<Fader>(), holdRing, holdRingFader});
  overlay.Add<TutorialHandOverlayUI>({hand.Get<Widget>(), animator, {ripple, holdTrack, holdRing, glove}});
}

void AddDescriptionOverlay(Node& parent) {
  Node& overlay = AddScreen(AddInLevelLayer(parent, "Hints"), "DescriptionOverlay");
  // In the HUD's second row, between the side buttons and the key slots, and clear of the scene below.
  constexpr float kWidth = hud::kDescriptionRight - hud::kDescriptionLeft;
  Label& text = art::AddTitle(overlay, "Description",
                              {.anchor = Anchor::kTopLeft,
                               .position = {hud::kDescriptionLeft + kWidth / 2, -hud::kSecondRow},
                               .size = {kWidth, hud::kDescriptionHeight},
                               .active = false},
                              "", 68);
  Node& line = text.GetNode();
  Animator& animator = overlay.Add<Animator>();
  auto& description = overlay.Add<MiniGameDescriptionOverlayUI>({text, animator, {text}});

  animator.AddState("Hidden");
  animator
      .AddState("Shown", Clip(kDescriptionSeconds)
                             .Active(line, {{0, true}})
                             .Scale(line, art::PopAt(0.25f, 0.4f))
                             .Float(art::OpacityOf(line.Add<Fader>()),
                                    {{kDescriptionSeconds - 0.4f, 1}, {kDescriptionSeconds, 0}})
                             .Call(kDescriptionSeconds, [&description] { description.OnDescriptionFadedAway(); }))
      .Then("Hidden");
  animator.AnyState().OnTrigger("Show", "Shown");
}

}  // namespace zestivo
