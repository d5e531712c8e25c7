#pragma once

#include "engine/physics/collider.h"
#include "engine/render/painting/change_counter.h"
#include "game/minigames/magic_pepper/enchantment.h"
#include "game/minigames/shared/drag_tool/change_counter_behaviour.h"

namespace zestivo::magic_pepper {

/// The share of the pepper's paintable skin that the magic must cover. The rest is what would take a hunt.
inline constexpr float kShareToEnchant = 0.8f;

/// The acting of the pepper: it shivers where drops land, and at the end takes the last of the magic and twirls.
class EnchantedPepper final : public Component {
 public:
  struct Settings {
    Ref<Node> model;  ///< Below the node that is painted, so that it may move without moving the paint.
    Ref<PaintableSurface> surface;
    TexturePtr magic;  ///< What the pepper becomes.
  };

  explicit EnchantedPepper(const Settings& settings) : _settings(settings) {}

  void OnLanded(Vec3 point, bool onPepper);
  /// Covers what is left over a short while, and twirls.
  void Transform();

 private:
  void OnUpdate() override;
  Routine CoverTheRest();

  Settings _settings;
  float _shiver = 0;
  bool _transformed = false;
};

/// What the rest of the game needs of the pepper.
struct PepperPaint {
  Ref<EnchantedPepper> pepper;
  Ref<Collider> collider;
  Ref<SpherePainter> painter;
  Ref<ChangeCounter> counter;
  Ref<ChangeCounterBehaviour> watcher;
};

/// A green bell pepper that can be painted, standing on the node's origin.
PepperPaint AddEnchantedPepper(Node& node);

}  // namespace zestivo::magic_pepper
