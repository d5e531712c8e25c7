/*
 * Turns icon names and rounded boxes into images, and colours into text for SVG code.
 */
#include "game/art/widgets/icons.h"

#include <fmt/core.h>

namespace zestivo::art {

Sprite Icon(std::string_view name) { return Sprite::Load(fmt::format("icons/{}.svg", name)); }

Image& AddIcon(Node& parent, std::string_view name, const Placement& placement, Color tint) {
  return AddImage(parent, std::string(name), placement, {.sprite = Icon(name), .tint = tint, .keepAspect = true});
}

Image& AddPlate(Node& parent, std::string name, const Placement& placement, float radius, Color color) {
  return AddImage(parent, std::move(name), placement, {.sprite = Sprite::RoundedBox(radius), .tint = color});
}

// Alpha is dropped, so transparency needs an opacity attribute of its own. Two digits a channel
// keep the length fixed: 10 becomes "0A".
std::string SvgColor(Color color) {
  const Rgba8 bytes(color);
  return fmt::format("#{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

}  // namespace zestivo::art
