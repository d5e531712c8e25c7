/*
 * Taps the first active pepper once, at a point where the touch reaches it, or does nothing
 * without such a point.
 */
#include "game/minigames/template_game/ripening_pepper.h"
#include "tools/autoplay/players/players.h"

namespace zestivo::autoplay {

Routine PlayTemplateGame(Finger& finger, const MiniGameManager& game) {
  const Node& pepper = FirstActive<template_game::RipeningPepper>(game.GetNode())->GetNode();
  if (const std::optional<Vec2> point = ClearPointNear(OnScreen(game, pepper), pepper)) co_await finger.Tap(*point);
}

}  // namespace zestivo::autoplay
