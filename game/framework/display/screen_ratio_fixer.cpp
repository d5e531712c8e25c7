/*
 * Sets up the camera once, on creation, from the pixel size of the screen. The size is matched to
 * a family, the family to a configuration, and its position and field of view go to the node and
 * to the camera, which must sit on that same node.
 */
#include "game/framework/display/screen_ratio_fixer.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace zestivo {
namespace {

// Height comes first, so these match only in portrait, and a size that is off by one pixel counts
// as `Default`.
constexpr Resolution kTallPhones[] = {{2436, 1125}, {1792, 828}, {2688, 1242}};
constexpr Resolution kTablets[] = {{2048, 1536}, {2732, 2048}, {2234, 1668}};

// Takes the full drawable area, because `Resolution::Current` may be smaller when the picture does
// not fill the window.
Resolution WholeScreen() {
  if (!Renderer::Exists()) return Resolution::Current();
  const glm::ivec2 size = Renderer::Get().PixelSize();
  return {size.y, size.x};
}

}  // namespace

IphoneAspectRatios ScreenRatioFixer::FamilyOf(Resolution screen) {
  if (std::ranges::count(kTallPhones, screen) > 0) return IphoneAspectRatios::IphoneXXsXrXsMax;
  return std::ranges::count(kTablets, screen) > 0 ? IphoneAspectRatios::AllIpads : IphoneAspectRatios::Default;
}

void ScreenRatioFixer::OnCreate() {
  const DeviceScreenConfigures& configuration = ConfigurationOf(FamilyOf(WholeScreen()));
  GetNode().SetPosition(configuration.cameraPosition);
  GetNode().Get<Camera>().Lens.fieldOfView = configuration.fieldOfView;
}

const DeviceScreenConfigures& ScreenRatioFixer::ConfigurationOf(IphoneAspectRatios family) const {
  // The first entry for a family wins.
  const auto found = std::ranges::find(_configures, family, &DeviceScreenConfigures::devices);
  if (found != _configures.end()) return *found;
  if (family == IphoneAspectRatios::Default) throw std::out_of_range("There is no default screen configuration");
  // Goes one call deep at most, since a missing `Default` throws above.
  return ConfigurationOf(IphoneAspectRatios::Default);
}

}  // namespace zestivo
