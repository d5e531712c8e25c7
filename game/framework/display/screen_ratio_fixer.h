#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/framework/display/resolution.h"

namespace zestivo {

enum class IphoneAspectRatios { Default, IphoneXXsXrXsMax, AllIpads };

struct DeviceScreenConfigures {
  IphoneAspectRatios devices = IphoneAspectRatios::Default;
  Vec3 cameraPosition;
  float fieldOfView = 45;
};

/// Places the camera on its node, once, for the family of the screen.
class ScreenRatioFixer final : public Component {
 public:
  struct Settings {
    std::vector<DeviceScreenConfigures> configures;  ///< A family that is left out uses that of `Default`.
  };

  explicit ScreenRatioFixer(Settings settings) : _configures(std::move(settings.configures)) {}

  /// `Default` unless that exact size is known.
  static IphoneAspectRatios FamilyOf(Resolution screen);

 private:
  void OnCreate() override;

  const DeviceScreenConfigures& ConfigurationOf(IphoneAspectRatios family) const;

  std::vector<DeviceScreenConfigures> _configures;
};

}  // namespace zestivo
