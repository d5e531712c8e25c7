/*
 * After the frame's updates, shifts its node by a share of the rider's local offset, then turns it
 * towards a point ahead of the rider.
 */
#include "game/minigames/fly_board_river/camera_aim.h"

namespace zestivo::fly_board_river {

void CameraAim::OnLateUpdate() {
  Node& aim = GetNode();
  const Node& rider = *_settings.rider;
  const Node& rig = *aim.Parent();
  // With the default shares, a rider at (2, 4) in its rig moves this node to (0.9, 2).
  aim.SetLocalPosition(Vec3(_settings.drift * Vec2(_settings.model->LocalPosition()), 0));
  const Vec3 ahead = rider.Position() + rider.Forward() * _settings.lookAhead;
  aim.SetRotation(LookRotation(ahead - rig.Position() - Vec3(0, aim.LocalPosition().y, 0)));
}

}  // namespace zestivo::fly_board_river
