/*
 * Turns the contest's signals and state into effects and motion. OnStart connects the handlers
 * once, and OnUpdate then polls the controller each frame for the eater's gaze, the rivals' bites
 * and the crowd's bobbing. The handlers and the frame loop meet in _cheering, the seconds of cheer
 * left, which Cheer raises and OnUpdate runs down.
 */
#include "game/minigames/eating_contest/show.h"

#include "engine/core/time.h"
#include "game/art/effects/bursts.h"
#include "game/art/effects/idle_motions.h"
#include "game/art/effects/motions.h"

namespace zestivo::eating_contest {
namespace {

constexpr float kCheerHeight = 0.4f;
constexpr float kCalmHeight = 0.05f;

// A node without a QueuedPepper component still gets a splash, in plain red.
Color JuiceOf(const Node& pepper) {
  const auto* queued = pepper.Find<QueuedPepper>();
  return queued ? queued->Pepper().Look().color : art::kRed;
}

}  // namespace

void ContestShow::OnStart() {
  QueueController& queue = *_settings.level->QueueController;
  queue.Swallowed.Connect(this, &ContestShow::OnSwallowed);
  queue.Discarded.Connect(this, [](Node& pepper) { art::Wobble(pepper, 40, 0.3f, kRight); });
  _settings.controller->Resolved.Connect(this, &ContestShow::OnResolved);
  _settings.controller->Won.Connect(this, [this] {
    // Infinity less a frame's time is still infinity, so the crowd does not calm down again after
    // a win.
    Cheer(kInfinity);
    for (const Ref<CharacterController>& rival : _settings.rivals) rival->ComboBreak();
  });
  // One timer for each rival at the same index, which OnUpdate relies on when it walks both lists
  // with one counter. The random start keeps the rivals from biting in unison.
  for (size_t i = 0; i < _settings.rivals.size(); ++i) _untilRivalBite.push_back(_whims.Range(0.5f, 2));
}

void ContestShow::OnUpdate() {
  const float seconds = Time::Delta();
  const EatingContestController& controller = *_settings.controller;
  // The eater eyes the pepper that it wants next.
  if (const CharacterController* eater = controller.Character(); eater && controller.AwaitsChoice()) {
    const QueueController& queue = *_settings.level->QueueController;
    const auto& pair = controller.PepperQueueList().at(controller.EatingCounter());
    const auto& slot = pair.TrueDirection() == TrueDirection::LeftSide ? queue.LeftSlot() : queue.RightSlot();
    if (!slot.empty()) eater->Eater().Watch(slot.front());
  }
  // Rivals keep eating at their own pace, and stop at the end.
  for (size_t i = 0; i < _settings.rivals.size() && !controller.IsFinishing(); ++i) {
    if ((_untilRivalBite[i] -= seconds) > 0) continue;
    _untilRivalBite[i] = _whims.Range(1.2f, 2.6f);
    if (_whims.Chance(0.75f)) {
      _settings.rivals[i]->Eating1();
    } else {
      _settings.rivals[i]->Eating2();
    }
  }
  _cheering -= seconds;
  for (const Ref<Node>& row : _settings.crowd) {
    float& distance = row->Get<art::Bob>().Motion.distance;
    // The height moves a share of the way each frame, towards 0.4 while cheer time is left and
    // towards 0.05 after, so rows swell and settle instead of jumping.
    distance = Lerp(distance, _cheering > 0 ? kCheerHeight : kCalmHeight, Damp(6, seconds));
  }
}

void ContestShow::OnResolved(TrueDirection side, bool isRight) {
  if (side == TrueDirection::None) return;
  const int combo = _settings.controller->ComboCount();
  if (isRight && combo >= 2) Cheer(0.9f);
}

void ContestShow::OnSwallowed(Node& pepper) {
  Node& stage = _settings.level->GetNode();
  const Vec3 at = pepper.Position();
  const Color juice = JuiceOf(pepper);
  // A negative combo count stands for a wrong bite here: it gets the smaller splash and no seeds.
  const bool right = _settings.controller->ComboCount() >= 0;
  art::SplashJuice(stage, at, juice, {.scale = right ? 0.9f : 0.6f, .direction = Normalized(Vec3(0, 1, -0.6f))});
  if (right) art::ScatterSeeds(stage, at, {.scale = 0.6f, .direction = kUp});
  if (_settings.controller->ComboCount() == 3) art::BurstSparkles(stage, at, {.scale = 1.2f});
}

// The longer cheer wins: asking for 0.9 with 0.5 left gives 0.9, while the endless cheer of a win
// is kept.
void ContestShow::Cheer(float seconds) { _cheering = std::max(_cheering, seconds); }

}  // namespace zestivo::eating_contest
