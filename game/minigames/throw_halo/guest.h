#pragma once

#include "game/art/characters/eater.h"
#include "game/minigames/throw_halo/character_behaviour.h"
#include "game/minigames/throw_halo/levels.h"

namespace zestivo::throw_halo {

/// How the eater takes what happens: it watches the pepper, gulps it, breathes fire and hops to its next stop.
class Guest final : public Component {
 public:
  struct Settings {
    Ref<art::Eater> eater;
    Ref<Node> figure;  ///< The eater and its ride, without the colliders.
  };

  explicit Guest(Settings settings) : _eater(settings.eater), _figure(settings.figure) {}

  void Watch(Node& pepper) { _eater->Watch(pepper); }
  /// Sucks in a pepper that has come that close.
  void Gulp(Vec3 from);
  void Hop();
  void Cheer();
  void Sulk() { _eater->SetMood(art::Mood::Sad); }

 private:
  Node& Stage() const { return *GetNode().Parent()->Parent(); }

  Ref<art::Eater> _eater;
  Ref<Node> _figure;
  Tween _burning;
};

/// The result's node carries the `Guest` too.
CharacterBehaviour& AddGuest(Node& level, const Layout& layout);

}  // namespace zestivo::throw_halo
