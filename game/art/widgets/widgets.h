#pragma once

// The kit that every screen is dressed with. Widgets move on unscaled time, so they stay alive over a frozen game.
//
//   art::PopupFrame frame = art::AddPopupFrame(popup, {.title = "Free Coins!", .size = {820, 760}});
//   art::AddSunburst(*frame.card, {.position = {0, 60}, .size = {700, 700}}, art::kCoin);
//   art::AddIcon(*frame.card, "coin", {.position = {0, 60}, .size = {300, 300}});
//   Button& claim = art::AddWatchAdButton(*frame.card, "ClaimButton", {.position = {0, -230}}, "Claim");
//   popup.Add<Animator>({.timeline = Timeline::Unscaled}).AddState("Opening", art::SpringIn(frame));

#include "engine/ui/ui.h"
#include "game/art/palette.h"
#include "game/art/widgets/buttons.h"
#include "game/art/widgets/confetti_shower.h"
#include "game/art/widgets/gauges.h"
#include "game/art/widgets/icons.h"
#include "game/art/widgets/idle_motion.h"
#include "game/art/widgets/lettering.h"
#include "game/art/widgets/popup_frame.h"
#include "game/art/widgets/shine.h"
