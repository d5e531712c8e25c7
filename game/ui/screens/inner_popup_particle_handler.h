#pragma once

#include "engine/ui/widget.h"

namespace zestivo {

/// Lifts its node out of a popup when it is enabled, so that an effect can outlast the popup's closing.
class InnerPopupParticleHandler final : public Component {
 public:
  /// The node becomes a sibling of `root`, and stays where it is.
  explicit InnerPopupParticleHandler(Ref<Node> root) : _root(root) {}

 private:
  void OnEnable() override {
    Node& node = GetNode();
    const Vec2 onScreen = ScreenPosition(node);
    node.SetParent(*Ref<Node>(_root->Parent()), Keep::WorldPlace);
    // A widget's place also depends on the rectangle that it is anchored in.
    if (node.Find<Widget>()) SetScreenPosition(node, onScreen);
  }

  Ref<Node> _root;
};

}  // namespace zestivo
