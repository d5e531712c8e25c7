#include "engine/ui/dialog.h"
#include "tools/autoplay/interruptions/interruptions.h"

namespace zestivo::autoplay {
namespace {

bool IsDialogOpen() { return Dialog::Top(); }

Routine AnswerDialog(Finger& finger) { return TapAnyButton(finger, Dialog::Top()->GetNode()); }

}  // namespace

extern const Interruption kDialog{"dialog", IsDialogOpen, AnswerDialog};

}  // namespace zestivo::autoplay
