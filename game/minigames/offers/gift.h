#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "engine/scene/node.h"

namespace zestivo::offers {

/// A wrapped present that stands on its parent, and hops and rattles as if something wanted out.
class Gift {
 public:
  explicit Gift(Node& parent);

  void AddDrop(Clip& clip) const;
  /// It trembles and swells until `time`; then the lid shoots off and the walls fall outwards.
  void AddBurst(Clip& clip, float time) const;

 private:
  void AddFidgeting();

  Node& _root;
  Node& _body;
  Ref<Node> _lid;
  std::array<Ref<Node>, 4> _walls;
};

}  // namespace zestivo::offers
