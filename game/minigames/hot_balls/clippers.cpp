/*
 * Turns touches and preset holes into polygon cuts for the terrain. OnUpdate picks a finger and
 * passes its phase and point to Dig, which stores both, builds the outline and calls ExecuteClip.
 * The terrain then calls back for outline, box and block test, so that state must be set before
 * the call. Points are in terrain units, measured from the terrain node's position.
 */
#include "game/minigames/hot_balls/clippers.h"

#include <cmath>

#include "engine/input/pointer_router.h"

namespace zestivo::hot_balls {
namespace {

// Tests the circle's bounding box, not the circle, so a block near a corner of that box passes
// although the circle misses it. Boxes that only touch do not meet.
bool BoxesMeet(Vec2 centre, float radius, Vec2 p, float size) {
  return std::abs(centre.x - p.x) - radius - size / 2 < 0 && std::abs(centre.y - p.y) - radius - size / 2 < 0;
}

bool PressedOnScreenLayer(int finger) {
  const PointerEvent* event = PointerRouter::LastEventOf(finger);
  return event && event->pressHit && !event->pressHit.camera;
}

}  // namespace

// Finger

RuntimeCircleClipper::TouchLineOverlapCheck RuntimeCircleClipper::TouchLineOverlapCheck::Between(Vec2 p1, Vec2 p2) {
  // The points must differ, or the divisions by length give no usable line. Dig ensures this by
  // skipping moves within touchMoveDistance.
  const Vec2 d = p2 - p1;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  TouchLineOverlapCheck line;
  line.a = -d.y / length;
  line.b = d.x / length;
  line.c = -(line.a * p1.x + line.b * p1.y);
  line.angle = Degrees(std::atan2(d.y, d.x));
  const float s = d.x / d.y < 0 ? line.angle : -line.angle;
  // Widens the reach to suit the drag's direction. A level or upright drag gives about 0.505, a
  // reach of 1.98 block sides beyond the radius; a 45 degree drag gives 0.714, or 1.4 sides.
  line.dividend = std::abs(std::cos(Radians(s + 45)) * 0.7142857f);
  return line;
}

RuntimeCircleClipper::RuntimeCircleClipper(const Settings& settings)
    : terrain(settings.terrain),
      mainCamera(settings.camera),
      cameraZPosPreSet(settings.cameraZPosPreSet),
      diameter(settings.diameter),
      segmentCount(settings.segmentCount),
      touchMoveDistance(settings.touchMoveDistance),
      radius(settings.diameter / 2) {}

ClipBounds RuntimeCircleClipper::GetBounds() const {
  if (touchPhase == TouchPhase::Began) return {currentTouchPoint - radius, currentTouchPoint + radius};
  if (touchPhase == TouchPhase::Moved) {
    return {glm::min(previousTouchPoint, currentTouchPoint) - radius,
            glm::max(previousTouchPoint, currentTouchPoint) + radius};
  }
  return {};
}

bool RuntimeCircleClipper::CheckBlockOverlapping(Vec2 p, float size) const {
  if (touchPhase == TouchPhase::Began) return BoxesMeet(currentTouchPoint, radius, p, size);
  // The distance is to an endless line, so blocks beyond the ends of the drag are ruled out by
  // GetBounds, not here.
  if (touchPhase == TouchPhase::Moved) return touchLine.GetDistance(p) - radius - size / touchLine.dividend < 0;
  return false;
}

void RuntimeCircleClipper::BuildVertices(Vec2 begin, Vec2 end) {
  touchLine = TouchLineOverlapCheck::Between(begin, end);
  const int n = segmentCount;
  const int h = n / 2;
  vertices.clear();
  const auto add = [&](Vec2 centre, int i) {
    const float angle = Radians(touchLine.angle + 270 - 360.0f / static_cast<float>(n) * static_cast<float>(i));
    vertices.push_back(VectorEx::ToVector2i(centre + radius * Vec2(std::cos(angle), std::sin(angle))));
  };
  // Half a circle round each end, n + 2 points in all. With n = 10 and a drag to the right, begin
  // gets 270 down to 90 degrees and end gets 90 down to -90.
  for (int i = 0; i <= h; ++i) add(begin, i);
  for (int i = h; i <= n; ++i) add(end, i);
}

void RuntimeCircleClipper::Dig(TouchPhase phase, Vec2 terrainPoint) {
  touchPhase = phase;
  if (!terrain) return;
  if (phase == TouchPhase::Began) {
    currentTouchPoint = terrainPoint;
    vertices = CircleOutline(currentTouchPoint, radius, segmentCount);
    terrain->ExecuteClip(*this);
    previousTouchPoint = currentTouchPoint;
  } else if (phase == TouchPhase::Moved) {
    currentTouchPoint = terrainPoint;
    const Vec2 moved = currentTouchPoint - previousTouchPoint;
    // previousTouchPoint stays put here, so small moves add up: with a threshold of 0.1, two moves
    // of 0.06 cut one stroke of 0.12.
    if (glm::dot(moved, moved) <= touchMoveDistance * touchMoveDistance) return;
    BuildVertices(previousTouchPoint, currentTouchPoint);
    terrain->ExecuteClip(*this);
    previousTouchPoint = currentTouchPoint;
    Dug.Raise(glm::length(moved));
  }
}

Vec2 RuntimeCircleClipper::ToTerrain(Vec2 screen) const {
  const float distance = terrain->GetNode().Position().z - mainCamera->GetNode().Position().z;
  // The preset depth, 17 by default, stands in when the terrain is not ahead of the camera along
  // z.
  const Vec3 world = mainCamera->ScreenToWorld(Vec3(screen, distance > 0 ? distance : -cameraZPosPreSet));
  return Vec2(world.x, world.y) - terrain->GetPositionOffset();
}

void RuntimeCircleClipper::OnUpdate() {
  if (!terrain || !mainCamera) return;
  const std::vector<Touch>& touches = Touches::All();
  const Touch* followed = nullptr;
  if (_finger) {
    for (const Touch& touch : touches) {
      if (touch.id == *_finger) followed = &touch;
    }
    // Returning here leaves the next finger to a later update.
    if (!followed || followed->phase == TouchPhase::Ended) {
      _finger.reset();
      touchPhase.reset();
      return;
    }
    Dig(followed->phase, ToTerrain(followed->position));
    return;
  }
  // A finger first seen in the middle of its gesture begins here. One that went down on a button or a popup is theirs.
  for (const Touch& touch : touches) {
    // A finger on the screen layer is passed over, not waited for, so another finger in the same
    // frame can still dig.
    if (touch.phase == TouchPhase::Ended || PressedOnScreenLayer(touch.id)) continue;
    _finger = touch.id;
    Dig(TouchPhase::Began, ToTerrain(touch.position));
    return;
  }
}

// One-time holes

bool AwakeCircleClipper::CheckBlockOverlapping(Vec2 p, float size) const {
  return BoxesMeet(clipPosition, radius, p, size);
}

void AwakeCircleClipper::OnStart() {
  if (!terrain) return;
  const Vec3 position = GetNode().Position();
  // Set before the clip, since box, outline and block test all read it.
  clipPosition = Vec2(position.x, position.y) - terrain->GetPositionOffset();
  terrain->ExecuteClip(*this);
}

}  // namespace zestivo::hot_balls
