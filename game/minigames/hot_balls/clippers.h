#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "engine/input/touches.h"
#include "engine/render/camera.h"
#include "game/minigames/hot_balls/destructible_terrain.h"

namespace zestivo::hot_balls {

/// The finger: a tap cuts a circle and a drag a capsule from the last cut to the finger, once it has moved far
/// enough. It follows one finger from the moment it is first seen until it lifts, then takes the next.
class RuntimeCircleClipper final : public Component, public IClip {
 public:
  struct Settings {
    Ref<DestructibleTerrain> terrain;
    Ref<Camera> camera;
    float cameraZPosPreSet = -17;
    float diameter = 1.2f;
    int segmentCount = 10;
    float touchMoveDistance = 0.1f;
  };

  /// The line through the last drag, in normal form, and how far a block's centre may lie from it.
  struct TouchLineOverlapCheck {
    float a = 0, b = 0, c = 0, angle = 0, dividend = 1;

    static TouchLineOverlapCheck Between(Vec2 p1, Vec2 p2);
    float GetDistance(Vec2 p) const { return std::abs(a * p.x + b * p.y + c); }
  };

  explicit RuntimeCircleClipper(const Settings& settings);

  ClipBounds GetBounds() const override;
  IntPolygon GetVertices() override { return vertices; }
  bool CheckBlockOverlapping(Vec2 p, float size) const override;

  /// The capsule from `begin` to `end`.
  void BuildVertices(Vec2 begin, Vec2 end);
  /// Cuts for one touch, as a frame of input would.
  void Dig(TouchPhase phase, Vec2 terrainPoint);

  float Radius() const { return radius; }
  const IntPolygon& Vertices() const { return vertices; }
  /// The finger being followed, if any.
  std::optional<int> FollowedFinger() const { return _finger; }

  /// The length of each stroke that the finger cuts, in the ground's units.
  Signal<float> Dug;

 private:
  void OnEnable() override { radius = diameter / 2; }
  void OnUpdate() override;
  Vec2 ToTerrain(Vec2 screen) const;

  Ref<DestructibleTerrain> terrain;
  Ref<Camera> mainCamera;
  float cameraZPosPreSet;
  float diameter;
  int segmentCount;
  float touchMoveDistance;
  float radius;
  Vec2 currentTouchPoint{0};
  Vec2 previousTouchPoint{0};
  std::optional<TouchPhase> touchPhase;
  TouchLineOverlapCheck touchLine;
  IntPolygon vertices;
  std::optional<int> _finger;
};

/// A hole cut once when the level starts, where the node stands.
class AwakeCircleClipper final : public Component, public IClip {
 public:
  struct Settings {
    Ref<DestructibleTerrain> terrain;
    float diameter = 1.2f;
    int segmentCount = 10;
  };

  explicit AwakeCircleClipper(const Settings& settings)
      : terrain(settings.terrain),
        diameter(settings.diameter),
        segmentCount(settings.segmentCount),
        radius(settings.diameter / 2) {}

  ClipBounds GetBounds() const override { return {clipPosition - radius, clipPosition + radius}; }
  IntPolygon GetVertices() override { return CircleOutline(clipPosition, radius, segmentCount); }
  bool CheckBlockOverlapping(Vec2 p, float size) const override;

 private:
  void OnStart() override;

  Ref<DestructibleTerrain> terrain;
  float diameter;
  int segmentCount;
  float radius;
  Vec2 clipPosition{0};
};

}  // namespace zestivo::hot_balls
