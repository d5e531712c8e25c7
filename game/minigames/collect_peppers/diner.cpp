/*
 * Plays out what happens to a pepper once it leaves the field: its model is tossed into the mouth
 * and gulped, and after a lull the mouthful is answered with fire or hearts. The number in the air
 * rises when the goal collects a pepper and falls with each gulp; while it is above zero the mouth
 * stays open and the answer waits.
 */
#include "game/minigames/collect_peppers/diner.h"

#include "game/art/effects/bursts.h"
#include "game/art/effects/toss.h"

namespace zestivo::collect_peppers {
namespace {

using art::Mood;

constexpr float kTemptingZ = -7;
constexpr int kFieryMouthful = 8;
constexpr float kEffectScale = 2.6f;

}  // namespace

Diner::Diner(const Settings& settings) : _goal(settings.goal), _mouth(settings.mouth), _broom(settings.broom) {
  _goal->LeafCollected.Connect(this, [this] { ++_inTheAir; });
  _mouth->Swallowing.Connect(this, &Diner::LineUp);
}

void Diner::CatchEscape(Node& pepper) {
  art::PuffSmoke(GetNode(), pepper.Position(), kWhite, {.scale = 1.5f});
  Lob(pepper, 5, 0.7f);
}

// Each pepper lands 0.045 s after the one before, within the limits. If many come at one moment
// after a pause, they fly for 0.18, 0.225, 0.27 s and so on; from the fifteenth on (0.18 + 14 *
// 0.045 = 0.81) the flight is cut to 0.8 s and they land together.
void Diner::LineUp(Node& pepper) {
  constexpr float kShortest = 0.18f;
  constexpr float kLongest = 0.8f;
  constexpr float kGap = 0.045f;
  const float seconds = std::clamp(static_cast<float>(_lastLanding - Time::Now()) + kGap, kShortest, kLongest);
  _lastLanding = Time::Now() + seconds;
  // The height grows with the square of the flight time, as in a real throw: about 0.23 for 0.18 s
  // and 4.48 for 0.8 s.
  Lob(pepper, 7 * seconds * seconds, seconds);
}

// The rules are done with the pepper, so only its model flies on.
void Diner::Lob(Node& pepper, float height, float seconds) {
  if (pepper.ChildCount() == 0) return;
  Node& model = pepper.Child(0);
  model.SetParent(GetNode());
  Tween::RotateAround(model, kRight, 600 * seconds, seconds);
  // InQuart leaves the shrinking to the end: halfway through the flight only a sixteenth of it is
  // done.
  Tween::Scale(model, model.LocalScale() * 0.35f, seconds).Eased(Ease::InQuart);
  art::Toss(model, Eater().Mouth(), height, seconds).OnComplete([this, &model] { Gulp(model); });
}

void Diner::OnLateUpdate() {
  // Before the first touch, the open mouth shows where the peppers go.
  const bool tempted = !_goal->Enable || _broom->Position().z > kTemptingZ;
  Eater().Watch(_cheering ? nullptr : _broom);
  Eater().SetMood(_cheering ? Mood::Cheering : tempted ? Mood::Eager : Mood::Idle);
  // The mouth does not shut on what is still coming.
  if (_inTheAir > 0) Eater().React(Mood::Eager, 0.1f);
}

void Diner::Gulp(Node& model) {
  constexpr float kLull = 0.35f;
  model.Destroy();
  --_inTheAir;
  _mouth->CurrentAnimator().SetTrigger(PepperDeactivater::kEatTrigger);
  // Seeds fly on the first, fifth and ninth gulp of a mouthful, and so on.
  if (_mouthful++ % 4 == 0) {
    art::ScatterSeeds(GetNode(), Eater().Mouth().Position(), {.scale = kEffectScale, .direction = {0, 0.3f, -1}});
  }
  // Each gulp restarts the lull, so a steady rain of peppers is savoured once, after its last
  // gulp.
  _savouring.Cancel();
  _savouring = Tween::After(*this, kLull, [this] { Savour(); });
}

void Diner::Savour() {
  if (_inTheAir > 0) return;
  // The exchange comes first in the condition, so the mouthful starts again from zero even while
  // cheering, when hearts replace the fire.
  if (std::exchange(_mouthful, 0) >= kFieryMouthful && !_cheering) {
    Eater().React(Mood::OnFire, 1);
  } else {
    art::BurstHearts(GetNode(), Eater().Mouth().Position() + kUp, {.scale = kEffectScale});
  }
}

}  // namespace zestivo::collect_peppers
