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
  _mouth->Swallowing.Connect(this, [this](Node& pepper) { Gulp(pepper.Child(0)); });
}

void Diner::CatchEscape(Node& pepper) {
  constexpr float kFlight = 0.7f;
  Node& model = pepper.Child(0);
  model.SetParent(GetNode());
  art::PuffSmoke(GetNode(), model.Position(), kWhite, {.scale = 1.5f});
  Tween::RotateAround(model, kRight, 540, kFlight);
  art::Toss(model, Eater().Mouth(), 5, kFlight).OnComplete([this, &model] {
    _mouth->CurrentAnimator().SetTrigger(PepperDeactivater::kEatTrigger);
    Gulp(model);
  });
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
  constexpr float kLull = 0.3f;
  _inTheAir = std::max(0, _inTheAir - 1);
  ++_mouthful;
  Tween::Scale(model, 0, PepperDeactivater::kSwallowSeconds).Eased(Ease::InCubic);
  if (_mouthful % 2) {
    art::ScatterSeeds(GetNode(), Eater().Mouth().Position(), {.scale = kEffectScale, .direction = {0, 1, -1}});
  }
  _savouring.Cancel();
  _savouring = Tween::After(*this, kLull, [this] { Savour(); });
}

void Diner::Savour() {
  if (_inTheAir > 0) return;
  if (std::exchange(_mouthful, 0) >= kFieryMouthful && !_cheering) {
    Eater().React(Mood::OnFire, 1);
  } else {
    art::BurstHearts(GetNode(), Eater().Mouth().Position() + kUp, {.scale = kEffectScale});
  }
}

}  // namespace zestivo::collect_peppers
