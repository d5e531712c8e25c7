#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"

namespace zestivo {

namespace physics {
class TriangleTree;
}

class BoxCollider final : public Collider {
 public:
  struct Settings {
    Vec3 size = kOne;
    Vec3 center = kZero;
    bool trigger = false;
    Surface surface;
  };

  explicit BoxCollider(const Settings& settings)
      : Collider(settings.center, settings.trigger, settings.surface), _size(settings.size) {}

  Vec3 Size() const { return _size; }
  void SetSize(Vec3 size) { Change(_size, size); }

 private:
  physics::Shape MakeShape(Vec3 scale) const override;

  Vec3 _size;
};

/// Under an uneven scale it takes the largest.
class SphereCollider final : public Collider {
 public:
  struct Settings {
    float radius = 0.5f;
    Vec3 center = kZero;
    bool trigger = false;
    Surface surface;
  };

  explicit SphereCollider(const Settings& settings)
      : Collider(settings.center, settings.trigger, settings.surface), _radius(settings.radius) {}

  float Radius() const { return _radius; }
  void SetRadius(float radius) { Change(_radius, radius); }

 private:
  physics::Shape MakeShape(Vec3 scale) const override;

  float _radius;
};

enum class Axis { X, Y, Z };

class CapsuleCollider final : public Collider {
 public:
  struct Settings {
    float radius = 0.5f;
    float height = 2;  ///< From tip to tip.
    Axis axis = Axis::Y;
    Vec3 center = kZero;
    bool trigger = false;
    Surface surface;
  };

  explicit CapsuleCollider(const Settings& settings)
      : Collider(settings.center, settings.trigger, settings.surface),
        _radius(settings.radius),
        _height(settings.height),
        _axis(settings.axis) {}

  float Radius() const { return _radius; }
  void SetRadius(float radius) { Change(_radius, radius); }
  float Height() const { return _height; }
  void SetHeight(float height) { Change(_height, height); }

 private:
  physics::Shape MakeShape(Vec3 scale) const override;

  float _radius;
  float _height;
  Axis _axis;
};

class MeshCollider final : public Collider {
 public:
  struct Settings {
    MeshPtr mesh;  ///< That of the node's renderer when left out.
    /// A hull of a few dozen of the mesh's vertices. Otherwise its very triangles: a hollow surface, for scenery and
    /// kinematic bodies. On a dynamic body a mesh is always convex.
    bool convex = true;
    bool trigger = false;
    Surface surface;
  };

  explicit MeshCollider(Settings settings);

  void SetMesh(MeshPtr mesh);

 private:
  physics::Shape MakeShape(Vec3 scale) const override;
  const Mesh* SourceMesh() const;

  MeshPtr _mesh;
  bool _convex;
  // Made on first use, and kept across changes of scale.
  mutable std::vector<Vec3> _hull;
  mutable std::shared_ptr<physics::TriangleTree> _triangles;
};

}  // namespace zestivo
