/*
 * Builds a mini-game's tree under a parent and gives its manager the recipe that it came from, but
 * throws if the manager is not on the root.
 */
#include "game/framework/hosting/mini_game_template.h"

#include "engine/scene/template.h"
#include "game/framework/hosting/mini_game_manager.h"

namespace zestivo {

MiniGameManager& MiniGameTemplate::Instantiate(Node& parent) const {
  MiniGameManager& game = Template<MiniGameManager>{name, build}.Instantiate(parent);
  if (game.GetNode().Parent() != &parent) throw std::logic_error(name + ": the manager must be on the root");
  game._template = *this;
  return game;
}

}  // namespace zestivo
