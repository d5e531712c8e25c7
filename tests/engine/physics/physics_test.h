/*
 * Gives the physics tests a shared fixture that builds small scenes from boxes, balls and a
 * funnel, and a listener component that logs contacts. A test adds shapes, runs frames and then
 * compares the logged names, counts and normal with what it expects.
 */
#pragma once

#include "engine/core/time.h"
#include "engine/physics/colliders.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "tests/support/engine_test.h"

namespace zestivo {

/// Writes down the enters and exits that it hears, as "enter Ball", and counts the stays.
class ContactLog final : public Component, public ContactListener {
 public:
  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }
  void OnCollisionEnter(const Contact& contact) override {
    normal = contact.normal;
    Note("hit", contact.other);
  }
  void OnCollisionStay(const Contact&) override { ++stays; }
  void OnCollisionExit(const Contact& contact) override { Note("part", contact.other); }

  std::vector<std::string> events;
  int stays = 0;
  // Set by enters alone, so it keeps the normal of the latest hit through stays and exits.
  Vec3 normal;
  std::function<void(Collider&)> reaction;

 private:
  // The event is logged before the reaction runs, so a reaction that reads the log finds its own
  // cause there.
  void Note(const std::string& what, Collider& other) {
    events.push_back(what + " " + other.GetNode().Name());
    if (reaction) reaction(other);
  }
};

/// One step a frame.
class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() { frameSeconds = Time::kFixedStep; }

  static Node& AddBox(std::string name, Vec3 position, Vec3 size, bool trigger = false) {
    Node& node = Scene::AddNode(std::move(name), {.position = position});
    node.Add<BoxCollider>({.size = size, .trigger = trigger});
    return node;
  }

  /// Its top is at height 0.
  static Node& AddFloor() { return AddBox("Floor", {0, -0.5f, 0}, {40, 1, 40}); }

  static RigidBody& AddBall(Vec3 position, const RigidBody::Settings& settings = {}, float radius = 0.5f) {
    Node& node = Scene::AddNode("Ball", {.position = position});
    node.Add<SphereCollider>({.radius = radius});
    return node.Add<RigidBody>(settings);
  }

  /// An open funnel, 2 high and 4 wide, with its tip at the origin.
  static MeshPtr FunnelMesh() {
    MeshData mesh{{{{0, 0, 0}}, {{-2, 2, -2}}, {{-2, 2, 2}}, {{2, 2, 2}}, {{2, 2, -2}}}};
    // The rim corners are 1 to 4, and i % 4 + 1 is the next one round: 1 gives 2, and 4 wraps to
    // 1, which closes the funnel.
    for (uint32_t i = 1; i <= 4; ++i) mesh.AddTriangle(0, i, i % 4 + 1);
    return MakeMesh(mesh);
  }
};

}  // namespace zestivo
