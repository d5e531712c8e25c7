#include "engine/ui/dialog.h"
#include "tools/autoplay/interruptions/interruptions.h"

namespace zestivo::autoplay {
namespace {

constexpr float kLongestWatch = 12;

bool IsDialogOpen() { return Dialog::Top(); }

Routine AnswerDialog(Finger& finger) { return TapAnyButton(finger, Dialog::Top()->GetNode()); }

/// Only dialogs and full-screen ads suspend the game.
bool IsAdShowing() { return Scene::IsSuspended() && !IsDialogOpen(); }

/// Its patience is sometimes too short for the reward.
Routine SitThroughAd(Finger& finger) {
  co_await RealSeconds(finger.Whim().Range(0, kLongestWatch));
  co_await TapAnyButton(finger, Scene::Root());
}

}  // namespace

extern const Interruption kDialog{"dialog", IsDialogOpen, AnswerDialog};
extern const Interruption kAd{"ad", IsAdShowing, SitThroughAd};

}  // namespace zestivo::autoplay
