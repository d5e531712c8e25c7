#include "game/art/widgets/widgets.h"
#include "game/framework/stacking.h"
#include "game/ui/screens/score_counter.h"
#include "game/ui/screens/views/views.h"

namespace zestivo {
namespace {

constexpr float kLanded = ScoreCounter::kCountSeconds;

/// Under the key slots, in the money's column: from the middle of the pill.
constexpr Vec3 kChangePlace{0, hud::kFirstRow - hud::kChangeRow, 0};

/// Hidden until an animation scales it up. It shrinks to fit its box, however large the amount.
Label& AddChangeText(Node& counter, std::string name, Color color) {
  return art::AddTitle(counter, std::move(name), {.position = kChangePlace, .size = {230, 92}, .scale = 0}, "", 72,
                       color);
}

/// The amount pops up under the key slots and shrinks away there as the coins land: a flight up to the pill would
/// cross the slots.
Clip Gain(Node& text) {
  return Clip(kLanded)
      .Scale(text, Curve{{0, 0.4f}, {0.2f, 1, Ease::OutBack}, {0.65f, 1}, {kLanded, 0, Ease::InBack}})
      .Position(text, {{0, kChangePlace + kDown * 16.0f}, {0.2f, kChangePlace, Ease::OutBack}});
}

Clip Loss(Node& text) {
  return Clip(kLanded)
      .Scale(text, Curve{{0, 0.4f}, {0.2f, 1, Ease::OutBack}, {0.65f, 1}, {kLanded, 0, Ease::InQuad}})
      .Position(text, {{0, kChangePlace}, {kLanded, kChangePlace + kDown * 30.0f, Ease::InQuad}});
}

/// The coin swells as the flying ones land, and the number as it changes.
Clip Swell(const art::CounterPill& pill) {
  return Clip(kLanded + 0.3f)
      .Scale(*pill.icon, Curve{{0, 1.15f},
                               {0.15f, 1},
                               {0.55f, 1},
                               {0.62f, 1.22f},
                               {0.7f, 1.05f},
                               {kLanded, 1.3f},
                               {kLanded + 0.3f, 1, Ease::OutBack}})
      .Scale(pill.amount->GetNode(),
             Curve{{kLanded - 0.04f, 1}, {kLanded + 0.04f, 1.35f}, {kLanded + 0.3f, 1, Ease::OutBack}});
}

}  // namespace

ScoreCounter& AddScoreCounter(Node& panel) {
  Node& counter = AddWidget(AddCanvas(panel, "Money", kMoneyCounterOrder), "Counter",
                            {Anchor::kTopRight, {-hud::kCounterFromRight, kHudRow}});
  const art::CounterPill pill = art::AddCounterPill(counter, "Pill", {});
  Label& gained = AddChangeText(counter, "GainedText", art::kCoin.Lighter(0.25f));
  Label& lost = AddChangeText(counter, "LostText", art::kBlush);

  Animator& change = AddUnscaledAnimator(counter);
  change.AddState("Idle");
  change.AddState("Gain", Gain(gained.GetNode())).Then("Idle");
  change.AddState("Loss", Loss(lost.GetNode())).Then("Idle");
  change.AnyState().OnTrigger("Gain", "Gain", 0.05f).OnTrigger("Loss", "Loss");

  Animator& total = AddUnscaledAnimator(*pill.root);
  total.AddState("Idle");
  total.AddState("Gain", Swell(pill)).Then("Idle");
  total.AnyState().OnTrigger("Gain", "Gain");

  return counter.Add<ScoreCounter>({pill.amount, gained, lost, change, total});
}

}  // namespace zestivo
