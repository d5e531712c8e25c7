#pragma once

#include "game/art/shapes/shape.h"
#include "game/minigames/throw_halo/throw_halo_controller.h"

namespace zestivo::throw_halo {

/// Where the sling hangs at rest, and every flight starts.
inline constexpr Vec3 kSlingRest{0, 1, 0};

/// The pepper that is thrown, as it lies in the pouch.
MeshPtr AmmunitionMesh();

/// The wooden fork, and the bands that stretch from it to the sling as the finger pulls.
class Slingshot final : public Component {
 public:
  struct Settings {
    Ref<Node> fork;
    Ref<Node> sling;
    Ref<Node> pouch;
  };

  explicit Slingshot(Settings settings) : _settings(settings) {}

  /// Lobs the pepper into the pouch.
  void Load(Node& pepper);
  void Grab();
  /// Takes the aim, sideways and ahead.
  void Draw(Vec2 aim);
  void LetGo();

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  Settings _settings;
  std::array<Ref<Node>, 2> _bands;
  std::vector<Tween> _motions;  ///< Those that a touch cuts short.
  Vec3 _lean = kZero;
};

/// The result carries both the `Slingshot` and the `SlingshotScript`.
Node& AddSlingshot(Node& stage);

}  // namespace zestivo::throw_halo
