#pragma once

#include "engine/core/signal.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"

namespace zestivo::pull_the_pin_peppers {

class PinShredder;
class PinSuitcase;

enum class ObjectToEat { Pepper, NotPepper };

/// A falling object, pepper or junk. Its node also has a mesh renderer, a rigid body and a sphere collider.
class MoneyBale final : public Component, public ContactListener {
 public:
  struct Settings {
    ObjectToEat objectToEat = ObjectToEat::Pepper;
    bool thisIsGrey = false;
    Material greyMaterial;
    Material greenMaterial;
  };

  explicit MoneyBale(const Settings& settings) : ThisIsGrey(settings.thisIsGrey), _settings(settings) {}

  bool IsPepper() const { return _settings.objectToEat == ObjectToEat::Pepper; }
  bool IsThisGrey() const { return ThisIsGrey; }

  /// Shrinks the collider to a point, which cannot jam.
  void ScaleDownCollider();
  void RemoveConstraints() { Freeze({.z = true}, kNoAxes); }
  void AddConstraints() { Freeze(kAllAxes, kAllAxes); }
  void Pause() { AddConstraints(); }
  void ChangeThisColorGreen();
  void ChangeThisColorGrey();

  bool ThisIsGrey;  ///< It stays fixed until a pin or another grey object leaves it.
  /// Both are raised as the object vanishes, before it is counted.
  Signal<> Eaten;
  Signal<> Binned;

 private:
  void OnCreate() override;
  void OnCollisionExit(const Contact& contact) override;
  void OnTriggerEnter(Collider& other) override;

  void Freeze(Axes position, Axes rotation);
  void DropInto(PinSuitcase& bin);
  void DropInto(PinShredder& mouth);

  Settings _settings;
  Ref<MeshRenderer> _meshRenderer;
  Ref<RigidBody> _rigidbody;
};

}  // namespace zestivo::pull_the_pin_peppers
