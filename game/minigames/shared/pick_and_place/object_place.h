#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/node.h"

namespace zestivo::pick_and_place {

class ObjectToSort;

/// A spot that holds at most one piece. Its node carries the trigger volume that pieces are claimed by.
class ObjectPlace final : public Component {
 public:
  struct Settings {
    Ref<Node> anchor;        ///< Where a piece comes to rest.
    Ref<Node> highlight;     ///< Shown while the place is free or claimed, as the game has it.
    Ref<Animator> feedback;  ///< Optional.
  };

  explicit ObjectPlace(Settings settings) : _settings(std::move(settings)) {}

  Node& Anchor() const { return *_settings.anchor; }
  Node& Highlight() const { return *_settings.highlight; }
  Animator* Feedback() const { return _settings.feedback.Get(); }
  void ShowHighlight(bool shown) const { _settings.highlight->SetActive(shown); }

  /// The piece that rests here or is on its way; none when the place is free.
  Ref<ObjectToSort> Occupant;

 private:
  Settings _settings;
};

}  // namespace zestivo::pick_and_place
