#pragma once

// Everything that a screen is built from.
//
//   Node& hud = AddCanvas(parent, "Hud", 100);
//   Label& level = AddLabel(hud, "Level", {.anchor = Anchor::kTop, .position = {0, -92}}, "Level 1", {.size = 80});
//   Image& icon = AddImage(hud, "Restart", {.anchor = Anchor::kTopLeft, .position = {185, -95}, .size = {110, 110}},
//                          {.sprite = Sprite::Load("icons/restart.svg")});
//   icon.GetNode().Add<Button>().Clicked.Connect(flow, &Flow::Restart);

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/fader.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/overlay_window.h"
#include "engine/ui/rich_label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/touch_surface.h"
