/*
 * Builds the four animations that answer a change of score: coins and a flinch on the money
 * counter for the small ones, a praising or a pitying word for the large ones. Each builder makes
 * its nodes, writes keys for them into a clip and ends in `PlayOnTrigger`, which wraps the clip in
 * an animator that rests in Idle. The two words share `AddWord` for their nodes and `Finish` for
 * the pop, the events and the texts. `AddScoreFeedback` hands all four to one `ScoreFeedback`.
 */
#include "game/art/widgets/widgets.h"
#include "game/framework/utilities/anim_event_trigger_detector.h"
#include "game/ui/screens/score_counter.h"
#include "game/ui/screens/score_feedback.h"
#include "game/ui/screens/views/views.h"

namespace zestivo {
namespace {

// From the middle of the money counter.
constexpr Vec3 kCounterCoin{-107, 0, 0};
constexpr Vec3 kCoinSource{-220, -520, 0};
constexpr int kCoinCount = 6;

constexpr float kWordSeconds = 1.25f;
// Leaves a tail of 0.45 seconds in which the word still shows, though its "OverlapReset" event has
// already gone out.
constexpr float kWordMayBeReplaced = 0.8f;

// The trigger's name doubles as the name of its state. It is wired from any state, so it doesn't
// depend on Idle having been reached again.
Animator& PlayOnTrigger(Node& node, const std::string& trigger, Clip clip) {
  Animator& animator = AddUnscaledAnimator(node);
  animator.AddState("Idle");
  animator.AddState(trigger, std::move(clip)).Then("Idle");
  animator.AnyState().OnTrigger(trigger, trigger);
  return animator;
}

/// Coins burst out over the scene and fly into the counter, one after another.
Animator& AddFlyingCoins(Node& counter) {
  Node& coins = counter.AddChild("FlyingCoins");
  Clip clip(ScoreCounter::kCountSeconds);
  for (int i = 0; i < kCoinCount; ++i) {
    Node& coin = art::AddIcon(coins, "coin", {.size = Vec2(76), .scale = 0}).GetNode();
    const float angle = 2.4f * i;
    // Steps of 2.4 radians, about 137 degrees, keep neighbours apart, while the radius grows from
    // 60 for the first coin to 130 for the sixth.
    const Vec3 scattered = kCoinSource + Vec3(std::cos(angle), std::sin(angle), 0) * (60.0f + 14 * i);
    // Coin 0 lands at 0.6 seconds and coin 5 just as the clip ends. The float in the divisor
    // prevents an integer division, and there must be at least two coins.
    const float landing = Lerp(0.6f, clip.Length(), i / (kCoinCount - 1.0f));
    clip.Position(coin, {{0, kCoinSource}, {0.25f, scattered, Ease::OutCubic}, {landing, kCounterCoin, Ease::InCubic}})
        .Scale(coin, art::PopAt(0, 0.2f).Add({landing - 0.02f, 0.85f}).Add({landing, 0}))
        .Euler(coin, {{0, {0, 0, 40.0f * i - 100}}, {landing, kZero}});
  }
  return PlayOnTrigger(coins, "Play", std::move(clip));
}

/// The counter flushes red and shakes.
Animator& AddFlinch(Node& counter) {
  Node& flush = art::AddPlate(counter, "Flinch", {.size = {274, 114}}, 57, art::kRed).GetNode();
  flush.SetSiblingIndex(0);
  // The position keys are absolute, so the counter must already stand in its final place here:
  // moved later, it would jump back when it flinches.
  const Vec3 rest = counter.LocalPosition();
  return PlayOnTrigger(flush, "Play",
                       Clip(0.5f)
                           .Float(art::OpacityOf(flush.Add<Fader>({.opacity = 0})), {{0, 1}, {0.5f, 0, Ease::InQuad}})
                           .Position(counter, {{0, rest}, {0.5f, rest + kRight * 26.0f, Ease::Punch}}));
}

// The root holds the place on the screen and the animator, and the body takes the motion. Keys for
// the body are therefore offsets from the word's row.
struct Word {
  Node& root;
  Node& body;
  Label& text;
};

Word AddWord(Node& parent, std::string name, Color color) {
  Node& root =
      AddWidget(parent, std::move(name), {.anchor = Anchor::kTop, .position = {0, -hud::kWordRow}, .active = false});
  Node& body = AddWidget(root, "Body", {.scale = 0});
  return {root, body, art::AddTitle(body, "Text", {.size = {820, 0}}, "", 124, color)};
}

// Completes a clip that holds only the word's own motion, so such a clip should leave the body's
// scale alone. The detector goes on the root, beside the animator.
ScoreFeedback::LargeView Finish(const Word& word, const char* trigger, Clip clip, std::vector<std::string> texts) {
  clip.Scale(word.body, art::PopAt(0).Add({1, 1.05f}).Add({kWordSeconds, 0, Ease::InBack}))
      .Event(kWordMayBeReplaced, "OverlapReset")
      .Event(kWordSeconds, "FeedBackAnimEnd");
  return {PlayOnTrigger(word.root, trigger, std::move(clip)), word.root.Add<AnimEventTriggerDetector>(), word.text,
          std::move(texts)};
}

ScoreFeedback::LargeView AddPraise(Node& parent) {
  const Word word = AddWord(parent, "Praise", art::kYellow.Lighter(0.15f));
  // The text is already in the body, so the sunburst has to move to the front of the list to lie
  // behind it.
  art::AddSunburst(word.body, {.size = Vec2(480)}, art::kSeed.WithAlpha(0.8f)).SetSiblingIndex(0);
  art::AddTwinkles(word.body, {.size = {860, 320}}, 8);
  return Finish(word, "Success",
                Clip(kWordSeconds).Euler(word.body, {{0, {0, 0, -14}}, {0.7f, {0, 0, 5}, Ease::OutElastic}}),
                {"Spicy!", "Red Hot!", "Sizzling!", "Delicious!", "On Fire!", "Awesome!", "Zesty!"});
}

ScoreFeedback::LargeView AddPity(Node& parent) {
  const Word word = AddWord(parent, "Pity", art::kBlush);
  return Finish(word, "Fail",
                Clip(kWordSeconds)
                    .Euler(word.body, {{0.2f, kZero}, {0.8f, {0, 0, -9}, Ease::OutBounce}})
                    .Position(word.body, {{0.6f, kZero}, {kWordSeconds, {0, -90, 0}, Ease::InQuad}}),
                {"Oops!", "Ouch!", "Yikes!", "Oh No!"});
}

}  // namespace

ScoreFeedback& AddScoreFeedback(Node& panel, const ScoreCounter& counter) {
  Node& words = AddInLevelLayer(panel, "Words");
  return words.Add<ScoreFeedback>({.smallPositive = AddFlyingCoins(counter.GetNode()),
                                   .smallNegative = AddFlinch(counter.GetNode()),
                                   .largePositive = AddPraise(words),
                                   .largeNegative = AddPity(words)});
}

}  // namespace zestivo
