#include "game/minigames/fly_board_river/camera_aim.h"

namespace zestivo::fly_board_river {

void CameraAim::OnLateUpdate() {
  Node& aim = GetNode();
  const Node& rider = *_settings.rider;
  const Node& rig = *aim.Parent();
  aim.SetLocalPosition({_settings.drift * _settings.model->LocalPosition().x, 0, 0});
  const Vec3 ahead = rider.Position() + rider.Forward() * _settings.lookAhead;
  aim.SetRotation(LookRotation(ahead - rig.Position()));
}

}  // namespace zestivo::fly_board_river
